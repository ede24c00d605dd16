#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class FreeRewardPopup;
class PopupControl;
class RatePopup;
class SettingPopup;
}  // namespace Game

namespace Scenes {

/// Builds the four sale popups, and hands them to the router.
void BuildSalePopups(RectTransform& canvas, PopupControl& ui);
RatePopup& BuildRatePopup(RectTransform& canvas);
SettingPopup& BuildSettingPopup(RectTransform& canvas);
FreeRewardPopup& BuildFreeRewardPopup(RectTransform& canvas);

}  // namespace Scenes
