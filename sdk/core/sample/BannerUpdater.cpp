/*
 * Polls the mediation facade in an endless routine, which hides the placeholder at once and makes
 * its first check a second later.
 */
#include "sdk/core/sample/BannerUpdater.h"

#include "sdk/mediation/ZbMediation.h"

namespace Zorbe::Sample {

Routine BannerUpdater::FollowBanner() {
    rectBannerView->Object().SetActive(false);
    while (true) {
        co_await Seconds(1);
        const bool isShowing = ZbMediation::IsBannerShowing();
        rectBannerView->Object().SetActive(isShowing);
        if (isShowing) rectBannerView->SetHeight(ZbMediation::GetBannerHeightInPixel());
    }
}

}  // namespace Zorbe::Sample
