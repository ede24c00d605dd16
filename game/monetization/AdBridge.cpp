/*
 * Stands between the game and the mediation SDK. Interstitials pass the game's own gate first, and
 * a skipped one still runs its close handler, so the caller's flow goes on either way. Rewarded
 * ads go straight to the SDK with handlers for success and failure, and the banner calls are
 * passed on as they are. The app-open block also decides whether a return to the game shows an
 * interstitial.
 */
#include "game/monetization/AdBridge.h"

#include "engine/scene/Application.h"
#include "game/core/Core.h"
#include "game/monetization/RemoteConfigData.h"
#include "sdk/analytics/ZbRemoteConfig.h"
#include "sdk/mediation/ZbMediation.h"
#include "services/DeviceService.h"

namespace Game {
namespace {

using Zorbe::ZbMediation;

constexpr int kFirstEpisode = 1;
constexpr float kReturnDelay = 0.05f;

bool MayShowInterstitial() {
    const float sinceLastAd = Time::Now() - ZbMediation::LastTimeShowAds();
    // All three must hold: no rewarded ad on screen, the interval over, and the first episode's
    // record high enough. With an interval of 60 seconds, an ad shown 45 seconds ago still holds
    // back the next.
    return !ZbMediation::IsRewardedShowing() &&
           sinceLastAd >= static_cast<float>(Zorbe::ZbRemoteConfig::interstitialAds_Interval()) &&
           BehaviourBase::Data().GetHighestLevel(kFirstEpisode) >= RemoteConfigData::FirstShowAdLevel();
}

}  // namespace

void AdBridge::ShowIntertialAd(const std::string& position, std::function<void()> OnClose) {
    if (MayShowInterstitial()) {
        ZbMediation::ShowInterstitial(position)->RegisterOnClose(std::move(OnClose));
    } else if (OnClose) {
        OnClose();
    }
}

void AdBridge::ShowRewardAd(const std::string& position, std::function<void()> OnShowSuccess,
                            std::function<void()> OnFailed) {
    ZbMediation::ShowRewardedVideo(position)->RegisterOnShowed(std::move(OnShowSuccess)).RegisterOnFail([OnFailed] {
        // The handler is optional, and calling an empty `std::function` would throw. The toast
        // comes either way.
        if (OnFailed) OnFailed();
        ShowMessage("Failed to obtain reward");
    });
}

void AdBridge::ShowBanner() {
    ZbMediation::ShowBanner();
}

void AdBridge::HideBanner() {
    ZbMediation::HideBanner();
}

void AdBridge::DestroyBanner() {
    ZbMediation::DestroyBanner();
}

float AdBridge::GetBannerHeight() {
    return ZbMediation::GetBannerHeightInPixel();
}

bool AdBridge::IsBannerVisible() {
    return ZbMediation::IsBannerShowing();
}

void AdBridge::SetRemoveAd(bool isRemove) {
    ZbMediation::SetConfigRemoveAds(isRemove);
}

void AdBridge::BlockAppOpenAds(bool isBlock) {
    if (isBlock) {
        ZbMediation::BlockAppOpenAds();
    } else {
        ZbMediation::UnblockAppOpenAds();
    }
}

void AdBridge::ShowAdReturnGame() {
    // The block is checked before it is lifted: a blocked return passes without an ad, and the
    // next one is free to show one again.
    if (!ZbMediation::IsBlockAppOpenAds()) ShowIntertialAd("return_game");
    BlockAppOpenAds(false);
}

Routine AdBridge::ShowAdReturnGameCoroutine() {
    co_await Seconds(kReturnDelay);
    ShowAdReturnGame();
}

void AdBridge::ShowMessage(const std::string& msg) {
    Service<Services::DeviceService>().ShowToast(msg);
}

}  // namespace Game
