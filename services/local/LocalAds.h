#pragma once

#include "engine/scene/Component.h"
#include "services/AdService.h"
#include "services/local/LocalSettings.h"

namespace Services::Local {

/// Serves labelled test ads, one of each format at a time. They load, report revenue and are used up like real ones.
class LocalAds final : public AdService {
public:
    explicit LocalAds(const LocalSettings& settings) : _settings(settings) {}

    std::string PlatformName() const override { return "LocalAds"; }
    std::array<std::string, 4> BiddingNetworkNames() const override;
    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    /// Throws without a key, though any key will do.
    void Initialize() override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void StartBannerAutoRefresh(const std::string&) override { _banner.refreshes = true; }
    /// The banner always adapts to the screen, and knows no other parameter.
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override;

private:
    enum class Stock { Empty, Loading, Ready };

    struct Banner {
        /// Empty until it is created.
        std::string adUnitId;
        BannerPosition position = BannerPosition::BottomCenter;
        bool isWanted = false;
        bool refreshes = false;
        bool hasAd = false;
        bool isAdPaidFor = false;
        RoutineId nextLoad = RoutineId::None;
        Handle<SceneObject> view;
    };

    Stock& StockOf(AdFormat format) { return _stock[static_cast<std::size_t>(format)]; }
    /// Raises `loadFailed` and gives false when there is no ad to be had.
    bool FindAd(AdFormat format);
    void Present(AdFormat format, const AdInfo& ad, bool wasReady);

    void LoadBannerAfter(float seconds);
    void OnBannerAnswer();
    void RefreshBannerView();

    const LocalSettings& _settings;
    bool _hasKey = false;
    std::array<Stock, 4> _stock{};
    bool _isPresenting = false;
    Banner _banner;
};

}  // namespace Services::Local
