#pragma once

#include <functional>
#include <string>

#include "sdk/mediation/legacy/SingletonAutoCreate.h"

namespace Zorbe::Old {

/// `ZbMediation` for applications that pass their handlers as arguments. Any handler may be empty.
class AdManager : public SingletonAutoCreate<AdManager> {
public:
    using Handler = std::function<void()>;

    [[deprecated("Use ZorbeMediationManager.ShowInterstitial() instead")]] void ShowInterstitialAd(
        const std::string& position, Handler ClosedEvent, Handler SucceededEvent, Handler FailedEvent);
    /// Succeeds when the reward is granted, not when the ad is displayed.
    [[deprecated("Use ZorbeMediationManager.ShowRewardedVideo() instead")]] void ShowRewardedAd(
        const std::string& position, Handler succeededEvent, Handler failedEvent);
};

}  // namespace Zorbe::Old
