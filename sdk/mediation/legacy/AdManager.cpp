/*
 * Passes each show call on to `ZbMediation` and attaches the caller's handlers to the request that
 * comes back. The handlers are registered only after the show call has returned.
 */
#include "sdk/mediation/legacy/AdManager.h"

#include "sdk/mediation/ZbMediation.h"

namespace Zorbe::Old {

void AdManager::ShowInterstitialAd(const std::string& position, Handler ClosedEvent, Handler SucceededEvent,
                                   Handler FailedEvent) {
    ZbMediation::ShowInterstitial(position)
        ->RegisterOnShowed(std::move(SucceededEvent))
        .RegisterOnFail(std::move(FailedEvent))
        .RegisterOnClose(std::move(ClosedEvent));
}

// There is no close handler here, so the caller learns only of the reward or a failure.
void AdManager::ShowRewardedAd(const std::string& position, Handler succeededEvent, Handler failedEvent) {
    ZbMediation::ShowRewardedVideo(position)
        ->RegisterOnClaimReward(std::move(succeededEvent))
        .RegisterOnFail(std::move(failedEvent));
}

}  // namespace Zorbe::Old
