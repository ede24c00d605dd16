#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class MainMenuScreen;
class Tutorial;
}  // namespace Game

namespace Scenes {

/// The hand, which lies over all screens, and the blocker, which goes into the menu so that it never covers a popup.
Tutorial& BuildTutorial(RectTransform& canvas, const MainMenuScreen& menu);

}  // namespace Scenes
