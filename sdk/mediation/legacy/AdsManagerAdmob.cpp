/*
 * Passes show calls on to `ZbMediation` and chains the handlers onto the returned request. An
 * interstitial gets a close handler only, so this call reports neither its display nor its
 * failure.
 */
#include "sdk/mediation/legacy/AdsManagerAdmob.h"

#include "sdk/mediation/ZbMediation.h"

namespace Zorbe::Old {

void AdsManagerAdmob::ShowInterstitialAd(Handler CloseAction, const std::string& position) {
    ZbMediation::ShowInterstitial(position)->RegisterOnClose(std::move(CloseAction));
}

void AdsManagerAdmob::ShowRewardedAd(Handler SucceededAction, const std::string& position, Handler FailedAction) {
    ZbMediation::ShowRewardedVideo(position)
        ->RegisterOnClaimReward(std::move(SucceededAction))
        .RegisterOnFail(std::move(FailedAction));
}

}  // namespace Zorbe::Old
