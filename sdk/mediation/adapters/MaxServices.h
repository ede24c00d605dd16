#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "sdk/mediation/adapters/MediationService.h"
#include "sdk/mediation/adapters/ZorbeMaxSetting.h"
#include "services/AdService.h"

namespace Zorbe {

/// Serves all four formats through the platform's `AdService`. It keeps one ad of each loaded, backs off when loading
/// fails, and reports each step and each paid impression.
class MaxServices : public MediationService, public Tracked {
public:
    /// Run once when the ad service has started, then cleared.
    static std::function<void()>& onMaxInitSuccess();

    bool IsInitialized() override;
    eMediationNetwork GetNetwork() override { return eMediationNetwork::Max; }
    /// Only the launch's first call counts. Throws when `ZorbeMaxSetting` is absent.
    void Init(std::function<void()> onInitSuccess) override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerShowing() override { return _isBannerShowing; }
    float GetBannerHeightInPixels() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return IsReady(eAdsType::Interstitial); }
    void LoadRewardedAd() override;
    std::shared_ptr<AdsCallback> ShowInterstitial(const std::string& interstitialPosition) override;
    bool IsRewardedVideoReady() override { return IsReady(eAdsType::Rewarded); }
    std::shared_ptr<RewardedAdsCallback> ShowRewardedVideo(const std::string& rewardedPosition) override;
    void LoadAppOpenAds() override;
    bool IsAppOpenAdsReady() override { return IsReady(eAdsType::AppOpenAd); }
    std::shared_ptr<AdsCallback> ShowAppOpenAdsIfReady(const std::string& appOpenAdsPosition) override;

private:
    using AdRecord = BaseTracking::Feature_AD_TRACK;
    using Action = AdRecord::ACTION_NAME;

    /// What is kept for each format.
    struct Slot {
        /// When the last load began, in real seconds.
        double loadTime = 0;
        int retryAttempt = 0;
        /// A load was started and the service has not answered yet. Further loads join it.
        bool isLoading = false;
        /// The back-off before the next attempt. One at most: a load that starts meanwhile ends it.
        RoutineId retry = RoutineId::None;
        /// The latest request's. It also hears the remaining events of an earlier ad that is still on screen.
        std::shared_ptr<AdsCallback> callback;
    };

    const ZorbeMaxSetting& MaxSetting();
    const std::string& UnitId(eAdsType type);
    Slot& SlotOf(eAdsType type) { return _slots[static_cast<std::size_t>(type)]; }
    bool IsReady(eAdsType type);

    void StartFormats();
    void Listen(eAdsType type);
    void OnLoaded(eAdsType type);
    void OnDisplayed(eAdsType type, const Services::AdInfo& ad);
    void OnDisplayFailed(eAdsType type, const Services::AdError& error, const Services::AdInfo& ad);
    void OnHidden(eAdsType type);
    void OnRevenuePaid(eAdsType type, const Services::AdInfo* ad);
    void OnReceivedReward();

    void StartLoad(eAdsType type);
    void CreateBannerView();
    void RequestBanner();
    void BackOff(eAdsType type);
    void EndRetry(eAdsType type);
    /// Loads again once that long has passed since `since`, in real seconds.
    Routine ReloadAfter(eAdsType type, float seconds, double since);
    /// The same, as the format's one retry.
    Routine RetryAfter(eAdsType type, float seconds, double since);
    void Reload(eAdsType type);

    template <class Callback = AdsCallback>
    std::shared_ptr<Callback> NewRequest(eAdsType type);
    void RefuseAsNotReady(eAdsType type, const char* reason);
    Routine ShowNextFrame(eAdsType type);
    void Show(eAdsType type);

    static AdRecord NewRecord(eAdsType type, Action action);
    /// With the ad's unit, network and placement.
    AdRecord NewRecord(eAdsType type, Action action, const Services::AdInfo& ad) const;

    std::optional<ZorbeMaxSetting> _maxSetting;
    std::array<Slot, 4> _slots;
    bool _isBannerShowing = false;
};

}  // namespace Zorbe
