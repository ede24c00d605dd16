/*
 * Implements the whole adapter interface through one helper that throws, so the class can be
 * created like any other adapter, but none of its operations returns. It keeps no state and
 * neither stores nor runs a callback passed to it.
 */
#pragma once

#include <stdexcept>

#include "sdk/mediation/adapters/MediationService.h"

namespace Zorbe {

/// Holds the place of a second network, which this SDK does not support: every operation throws `std::logic_error`.
/// Settings that choose it therefore fail loudly.
class AdmobService : public MediationService {
public:
    bool IsInitialized() override { Fail(); }
    // The base class compares this result in its checks of who serves a format, so those checks
    // throw here too.
    eMediationNetwork GetNetwork() override { Fail(); }
    void Init(std::function<void()>) override { Fail(); }
    void LoadBanner() override { Fail(); }
    void ShowBanner() override { Fail(); }
    void HideBanner() override { Fail(); }
    void DestroyBanner() override { Fail(); }
    bool IsBannerShowing() override { Fail(); }
    float GetBannerHeightInPixels() override { Fail(); }
    void LoadInterstitial() override { Fail(); }
    bool IsInterstitialReady() override { Fail(); }
    void LoadRewardedAd() override { Fail(); }
    std::shared_ptr<AdsCallback> ShowInterstitial(const std::string&) override { Fail(); }
    bool IsRewardedVideoReady() override { Fail(); }
    std::shared_ptr<RewardedAdsCallback> ShowRewardedVideo(const std::string&) override { Fail(); }
    void LoadAppOpenAds() override { Fail(); }
    bool IsAppOpenAdsReady() override { Fail(); }
    std::shared_ptr<AdsCallback> ShowAppOpenAdsIfReady(const std::string&) override { Fail(); }

private:
    // Being marked as never returning lets the overrides that promise a value do without a return
    // statement.
    [[noreturn]] static void Fail() { throw std::logic_error("AdmobService: the operation is not implemented"); }
};

}  // namespace Zorbe
