#pragma once

#include <array>
#include <string>

#include "engine/base/Signal.h"
#include "services/Namespace.h"

namespace Services {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
enum class BannerPosition { TopCenter, BottomCenter };

/// One ad and where it came from.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    std::string message;
    std::string networkMessage;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What happens to the ads of one format.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const AdError&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdError&, const AdInfo&> displayFailed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> hidden;
    /// Null when the network does not say which ad was paid for.
    Signal<const AdInfo*> revenuePaid;
    Signal<const AdReward&, const AdInfo&> receivedReward;
};

/// The platform that fetches ads from the ad networks and shows them. A full-screen ad pauses the application after
/// `displayed` and resumes it before `hidden`.
class AdService {
public:
    /// Stands for the screen's whole width.
    static constexpr float kFullWidth = -1;

    virtual ~AdService() = default;

    /// The one word by which revenue reports know this platform.
    virtual std::string PlatformName() const = 0;
    /// The names under which it reports the bidding network, which may report its own impressions as well.
    virtual std::array<std::string, 4> BiddingNetworkNames() const = 0;

    /// Before `Initialize`.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Raises `initialized`, once.
    virtual void Initialize() = 0;

    // The full-screen formats. An ad is ready from its loading until it is shown.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Makes the banner's view, hidden, unless it exists, and loads an ad into it.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// Both in density-independent units.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels for each density-independent unit.
    virtual float ScreenDensity() const = 0;

    AdEvents& Events(AdFormat format) { return _events[static_cast<std::size_t>(format)]; }

    Signal<> initialized;

private:
    std::array<AdEvents, 4> _events;
};

}  // namespace Services
