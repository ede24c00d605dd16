#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// The outcome of a request for a full-screen ad. Register handlers in the frame of the request, since nothing is
/// replayed. An empty handler is ignored; an exception passes through to whoever fired the list.
class AdsCallback {
public:
    AdsCallback& RegisterOnShowed(std::function<void()> handler);
    /// The handler is given the reason.
    AdsCallback& RegisterOnFail(std::function<void(const std::string&)> handler);
    AdsCallback& RegisterOnFail(std::function<void()> handler);
    /// Also runs after every failure.
    AdsCallback& RegisterOnClose(std::function<void()> handler);

    // For the facade and its adapters.
    void InvokeOnShowed() const;
    void InvokeOnFail(const std::string& message = {}) const;
    void InvokeOnClose() const { _onClose(); }

private:
    Signal<> _onClose;
    Signal<const std::string&> _onFail;
    Signal<> _onShowed;
};

/// The outcome of a request for a rewarded ad.
class RewardedAdsCallback : public AdsCallback {
public:
    /// Runs when the player has watched enough of the ad.
    RewardedAdsCallback& RegisterOnClaimReward(std::function<void()> handler);

    void InvokeOnClaimReward() const { _onClaimReward(); }

private:
    Signal<> _onClaimReward;
};

}  // namespace Zorbe
