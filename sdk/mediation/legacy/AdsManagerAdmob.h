#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe::Old {

/// Like `AdManager`, for applications that place the component themselves. Any handler may be empty.
class AdsManagerAdmob : public Component {
public:
    using Handler = std::function<void()>;

    [[deprecated("Use ZorbeMediationManager.ShowInterstitial() instead")]] void ShowInterstitialAd(
        Handler CloseAction, const std::string& position);
    [[deprecated("Use ZorbeMediationManager.ShowRewardedVideo() instead")]] void ShowRewardedAd(
        Handler SucceededAction, const std::string& position, Handler FailedAction);
};

}  // namespace Zorbe::Old
