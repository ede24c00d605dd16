/*
 * Fills and fires the handler lists of an ad request. Registering returns the callback itself, so
 * calls can be chained.
 */
#include "sdk/mediation/AdsCallback.h"

#include "engine/base/Log.h"

namespace Zorbe {

AdsCallback& AdsCallback::RegisterOnShowed(std::function<void()> handler) {
    _onShowed.Add(std::move(handler));
    return *this;
}

AdsCallback& AdsCallback::RegisterOnFail(std::function<void(const std::string&)> handler) {
    _onFail.Add(std::move(handler));
    return *this;
}

AdsCallback& AdsCallback::RegisterOnFail(std::function<void()> handler) {
    // Tested here because the wrapping lambda is never empty, so the list could not tell that the
    // handler inside it is.
    if (handler) _onFail.Add([handler](const std::string&) { handler(); });
    return *this;
}

AdsCallback& AdsCallback::RegisterOnClose(std::function<void()> handler) {
    _onClose.Add(std::move(handler));
    return *this;
}

void AdsCallback::InvokeOnShowed() const {
    Log::Info("InvokeOnShowed");
    _onShowed();
}

void AdsCallback::InvokeOnFail(const std::string& message) const {
    // Close follows failure, so state that a close handler resets is reset for failed ads too.
    _onFail(message);
    _onClose();
}

RewardedAdsCallback& RewardedAdsCallback::RegisterOnClaimReward(std::function<void()> handler) {
    _onClaimReward.Add(std::move(handler));
    return *this;
}

}  // namespace Zorbe
