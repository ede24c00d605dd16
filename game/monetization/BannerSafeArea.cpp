/*
 * Raises the panel's lower edge by the banner's height and lowers it again when the banner goes.
 */
#include "game/monetization/BannerSafeArea.h"

#include "engine/scene/Application.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {

void BannerSafeArea::ScaleWithBanner() {
    const bool isVisible = AdBridge::IsBannerVisible();
    if (std::exchange(_isBannerShowing, isVisible) == isVisible) return;
    const PopupControl* ui = PopupControl::Instance();
    if (!ui) return;

    if (isVisible) {
        // Screen pixels become canvas units by way of a share: 120 of 2400 pixels is 0.05, or 96
        // on a canvas 1920 high.
        const float shareOfScreen = AdBridge::GetBannerHeight() / App().GetScreen().Size().y;
        Panel->SetOffsetMin({0, shareOfScreen * ui->MainCanvasRect->Size().y});
    } else {
        Panel->SetOffsetMin({Panel->OffsetMin().x, 0});
    }
}

}  // namespace Game
