#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class MainMenuScreen;
}

namespace Scenes {

/// The four pages between the top bar and the tabs.
MainMenuScreen& BuildMainMenuScreen(RectTransform& canvas);

}  // namespace Scenes
