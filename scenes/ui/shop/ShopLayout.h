#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class ShopScreen;
}

namespace Scenes {

/// Fills the main menu's shop page with a tile for every pack.
ShopScreen& BuildShopScreen(RectTransform& page);

}  // namespace Scenes
