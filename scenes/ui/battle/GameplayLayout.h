#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class GamePlayScreen;
}

namespace Scenes {

/// The screen over a battle: counters at the top, the field between, and the squad's controls on a sheet below.
GamePlayScreen& BuildGameplayScreen(RectTransform& canvas);

}  // namespace Scenes
