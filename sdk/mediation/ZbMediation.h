#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/mediation/AdTypes.h"
#include "sdk/mediation/AdsCallback.h"
#include "sdk/mediation/MediationConfig.h"

namespace Zorbe {

class MediationService;

/// The one way to ads. It applies its rules to a request and hands it to the adapter that serves the format. A
/// refusal comes a frame later, as a failure with a reason and then a close. Its times are game time.
class ZbMediation {
public:
    /// Starts the adapters 2 s from now; `onSuccess` runs when all are ready. Only the first call counts.
    static void Init(std::function<void()> onSuccess = {});

    /// `position` names the placement in the reports.
    static std::shared_ptr<AdsCallback> ShowInterstitial(const std::string& position);
    static std::shared_ptr<RewardedAdsCallback> ShowRewardedVideo(const std::string& position);
    static std::shared_ptr<AdsCallback> ShowAppOpenAds(const std::string& position);
    static void LoadAppOpenAds();
    static bool IsInterstitialReady();
    static bool IsRewardedVideoReady();

    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsBannerShowing();
    static float GetBannerHeightInPixel();

    static MediationConfig& config();
    static void SetRefLevel(std::function<int()> level) { config().CurrentLevel = std::move(level); }
    static void SetConfigLevelShowInterstitial(int level) { config().MinLevelShowInterstitial = level; }
    static void SetConfigLevelShowAppOpenAds(int level) { config().MinLevelShowAppOpenAds = level; }
    /// Removing ads destroys the banner; allowing them again does not bring it back.
    static void SetConfigRemoveAds(bool isRemoveAds);
    static void SetConfigInterstitialInterval(float seconds) { config().interstitialAds_Interval = seconds; }
    static void SetConfigTaichiThresshold(float value) { config().taichi_Thresshold = value; }
    static void SetConfigAppidsAdmob(std::shared_ptr<std::vector<std::string>> list);

    /// Lets the next return to the foreground pass without an app-open ad.
    static void BlockAppOpenAds() { IsBlockAppOpenAds() = true; }
    /// Lifts the block 1 s from now.
    static void UnblockAppOpenAds();

    static bool& IsBlockAppOpenAds();
    // Set from when a request is handed to its adapter until it closes.
    static bool& IsInterstitialShowing();
    static bool& IsRewardedShowing();
    /// When an interstitial or rewarded request was last handed to its adapter, or an ad was last clicked.
    static float& LastTimeShowAds();

    // Raised after a request was handed to its adapter.
    static Signal<>& OnInterstitialShow();
    static Signal<>& OnRewardedShow();
    static Signal<>& OnAppOpenAdShow();

    /// Fails the request in the next frame, when its caller has registered its handlers.
    static void DelayCallbackFail(std::shared_ptr<AdsCallback> callBack, std::string message);
    /// Null for `None`, and before `Init`.
    static MediationService* GetService(eMediationNetwork network);
};

}  // namespace Zorbe
