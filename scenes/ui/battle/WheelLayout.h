#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class LuckyUnitPopup;
}

namespace Scenes {

/// The wheel of unit types, and the choice of two that follows a spin.
LuckyUnitPopup& BuildLuckyUnitPopup(RectTransform& canvas);

}  // namespace Scenes
