#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/mediation/AdsCallback.h"
#include "sdk/mediation/MediationConfig.h"
#include "sdk/mediation/ZorbeMediationSettings.h"
#include "sdk/tracking/records/Feature_AD_TRACK.h"

namespace Zorbe {

/// An adapter between `ZbMediation` and one ad network.
class MediationService {
public:
    virtual ~MediationService() = default;

    virtual bool IsInitialized() = 0;
    virtual eMediationNetwork GetNetwork() = 0;
    virtual void Init(std::function<void()> onInitSuccess) = 0;

    /// Makes a new banner and shows it.
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerShowing() = 0;
    virtual float GetBannerHeightInPixels() = 0;

    // A request to show gives its callback at once and fires it later.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual std::shared_ptr<AdsCallback> ShowInterstitial(const std::string& interstitialPosition) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual std::shared_ptr<RewardedAdsCallback> ShowRewardedVideo(const std::string& rewardedPosition) = 0;
    virtual void LoadAppOpenAds() = 0;
    virtual bool IsAppOpenAdsReady() = 0;
    virtual std::shared_ptr<AdsCallback> ShowAppOpenAdsIfReady(const std::string& appOpenAdsPosition) = 0;

    /// Read on first use, and kept.
    const ZorbeMediationSettings& Settings();
    static MediationConfig& config();
    static void DelayCallbackFail(std::shared_ptr<AdsCallback> callBack, std::string message);
    static BaseTracking::Feature_AD_TRACK::Ad_Format GetAdsFormat(eAdsType adsType);

protected:
    // Whether the settings give that format to this adapter.
    bool _isUseInterstitial() { return GetNetwork() == eMediationNetwork::Max; }
    bool _isUseRewarded() { return GetNetwork() == eMediationNetwork::Max; }
    bool _isUseBanner() { return GetNetwork() == Settings().BannerMediationNetwork(); }
    bool _isUseAppOpen() { return GetNetwork() == Settings().AppOpenAdsMediationNetwork(); }

    // The placement of the last ad of each format that the adapter began to show.
    std::string cacheAppOpenPosition;
    std::string cacheInterstitialPosition;
    std::string cacheRewardedPosition;

private:
    std::optional<ZorbeMediationSettings> _settings;
};

}  // namespace Zorbe
