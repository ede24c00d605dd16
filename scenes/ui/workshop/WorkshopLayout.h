#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class WorkshopScreen;
class WorkShopUpgradeDetailsPopup;
}  // namespace Game

namespace Scenes {

/// Fills the main menu's workshop page.
WorkshopScreen& BuildWorkshopScreen(RectTransform& page);
WorkShopUpgradeDetailsPopup& BuildWorkShopUpgradeDetailsPopup(RectTransform& canvas);

}  // namespace Scenes
