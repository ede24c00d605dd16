/*
 * Plays the part of an ad network with made-up ads, and answers through delayed routines of the
 * system layer. A full-screen format moves from empty to loading to ready, and Show takes the ad
 * before Present raises the events of its display. The banner has its own state: whether it is
 * wanted and whether it has an ad together decide if its view exists. The settings can make
 * loading or display fail, to try out the failure paths.
 */
#include "services/local/LocalAds.h"

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Guarded.h"
#include "services/local/SystemLayer.h"
#include "services/local/views/BannerAd.h"
#include "services/local/views/FullScreenAd.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

constexpr float kStartSeconds = 0.1f;
constexpr float kLoadSeconds = 0.2f;
constexpr float kBannerRefreshSeconds = 30;
/// The play area counts as a phone that is this many density-independent units wide.
constexpr float kScreenWidth = 360;

AdInfo TestAd(AdFormat format, const std::string& adUnitId) {
    constexpr std::array kNames{"interstitial", "rewarded", "banner", "app_open"};
    constexpr std::array kRevenues{0.008, 0.015, 0.0004, 0.005};
    // The format's number picks from both arrays, so they must keep the order of AdFormat:
    // Rewarded is 1 and gives "rewarded" and 0.015.
    const auto index = static_cast<std::size_t>(format);
    return {.adUnitId = adUnitId,
            .networkName = "Test Network",
            .networkPlacement = "test-placement",
            .adFormat = kNames[index],
            .revenue = kRevenues[index]};
}

/// A listener's exception must not leave an ad half shown.
void Raise(const auto& event, const auto&... arguments) {
    Guarded(nullptr, [&] { event(arguments...); });
}

}  // namespace

std::array<std::string, 4> LocalAds::BiddingNetworkNames() const {
    return {"Bidder", "Bidder Native", "Test Bidder", "Test Bidder Native"};
}

void LocalAds::Initialize() {
    if (!_hasKey) throw std::logic_error("The ad service needs an SDK key");
    SystemLayer::Get().After(kStartSeconds, [this] { initialized(); });
}

bool LocalAds::FindAd(AdFormat format) {
    if (_settings.adFill && !_settings.offline) return true;
    Raise(Events(format).loadFailed, AdError{_settings.offline ? "No connection" : "No fill"});
    return false;
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
    // A format that is loading or ready ignores further requests, whatever their ad unit, since
    // the stock is kept by format alone.
    if (StockOf(format) != Stock::Empty) return;
    StockOf(format) = Stock::Loading;
    SystemLayer::Get().After(kLoadSeconds, [this, format, adUnitId] {
        // Emptied before the answer is raised, so that a listener of loadFailed can call Load
        // again at once instead of being turned away as still loading.
        StockOf(format) = Stock::Empty;
        if (!FindAd(format)) return;
        StockOf(format) = Stock::Ready;
        Events(format).loaded(TestAd(format, adUnitId));
    });
}

bool LocalAds::IsReady(AdFormat format, const std::string&) const {
    return _stock[static_cast<std::size_t>(format)] == Stock::Ready;
}

void LocalAds::Show(AdFormat format, const std::string& adUnitId) {
    const bool wasReady = IsReady(format, adUnitId);
    // The ad is used up at the call, not when it appears. A second Show before then finds nothing
    // ready, and a failed display does not give the ad back.
    if (wasReady) StockOf(format) = Stock::Empty;
    SystemLayer::Get().After(0, [=, this] { Present(format, TestAd(format, adUnitId), wasReady); });
}

void LocalAds::Present(AdFormat format, const AdInfo& ad, bool wasReady) {
    const AdEvents& events = Events(format);
    if (!wasReady) return events.displayFailed({"No ad is loaded"}, ad);
    if (_isPresenting) return events.displayFailed({"Another ad is showing"}, ad);
    if (_settings.adDisplayFails) return events.displayFailed({"The ad failed to display", "Test failure"}, ad);

    _isPresenting = true;
    FullScreenAd& view = FullScreenAd::Show(format);
    // The handlers outlive this call, so they copy the ad; the events belong to the service and
    // are held by reference.
    view.onClick.Add([&events, ad] { events.clicked(ad); });
    view.onWatched.Add([&events, ad] { events.receivedReward({"reward", 1}, ad); });
    view.onClose.Add([this, &events, ad] {
        // The flag is cleared and the application uncovered before hidden is raised, which keeps
        // the promised order of resuming first.
        _isPresenting = false;
        SystemLayer::Get().Uncover();
        events.hidden(ad);
    });
    Raise(events.displayed, ad);
    Raise(events.revenuePaid, &ad);
    // Covering comes after displayed, because the application is to pause only once its listeners
    // have heard of the ad.
    SystemLayer::Get().Cover();
}

void LocalAds::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _banner.adUnitId = adUnitId;
    _banner.position = position;
    LoadBannerAfter(kLoadSeconds);
}

void LocalAds::ShowBanner(const std::string&) {
    // Without a created banner the test stops before the exchange, so the wish to show is not
    // recorded. A repeated call changes nothing.
    if (_banner.adUnitId.empty() || std::exchange(_banner.isWanted, true)) return;
    // Coming out of hiding, it fetches a fresh ad.
    if (_banner.hasAd && _banner.refreshes) LoadBannerAfter(kLoadSeconds);
    RefreshBannerView();
}

void LocalAds::HideBanner(const std::string&) {
    _banner.isWanted = false;
    RefreshBannerView();
}

void LocalAds::DestroyBanner(const std::string& adUnitId) {
    HideBanner(adUnitId);
    // The pending load must stop before its id is lost in the reset, or it would later put an ad
    // into the emptied banner. The reset also turns auto refresh off.
    SystemLayer::Get().StopRoutine(_banner.nextLoad);
    _banner = {};
}

void LocalAds::LoadBannerAfter(float seconds) {
    SystemLayer& system = SystemLayer::Get();
    // At most one load is pending: a new request replaces the old one, so showing the banner again
    // restarts the wait.
    system.StopRoutine(_banner.nextLoad);
    _banner.nextLoad = system.After(seconds, [this] { OnBannerAnswer(); });
}

void LocalAds::OnBannerAnswer() {
    // A hidden banner keeps the ad it has, and the chain of refreshes ends here until ShowBanner
    // starts it again. A first ad is still accepted while hidden.
    const bool isHiddenRefresh = _banner.hasAd && !_banner.isWanted;
    if (isHiddenRefresh || !FindAd(AdFormat::Banner)) return;

    _banner.hasAd = true;
    _banner.isAdPaidFor = false;
    if (_banner.refreshes) LoadBannerAfter(kBannerRefreshSeconds);
    Raise(Events(AdFormat::Banner).loaded, TestAd(AdFormat::Banner, _banner.adUnitId));
    RefreshBannerView();
}

void LocalAds::RefreshBannerView() {
    if (!_banner.hasAd || !_banner.isWanted) {
        if (_banner.view) Dismiss(*std::exchange(_banner.view, nullptr));
        return;
    }
    const AdEvents& events = Events(AdFormat::Banner);
    const AdInfo ad = TestAd(AdFormat::Banner, _banner.adUnitId);
    if (!_banner.view) _banner.view = &ShowBannerAd(_banner.position, [&events, ad] { events.clicked(ad); });
    // Each ad pays once, when it is first shown. Hiding the banner and showing the same ad again
    // makes a new view but no new revenue.
    if (!std::exchange(_banner.isAdPaidFor, true)) {
        SystemLayer::Get().After(0, [&events, ad] { events.revenuePaid(&ad); });
    }
}

float LocalAds::AdaptiveBannerHeight(float width) const {
    // The height grows in proportion to the width: 720 units give twice the height of 360, which
    // is also what kFullWidth stands for.
    return (width == kFullWidth ? kScreenWidth : width) * kBannerHeight / PlayArea::kSmallestSize.x;
}

float LocalAds::ScreenDensity() const {
    // A play area 1080 pixels wide gives 1080 / 360 = 3 pixels for each unit.
    return PlayArea::Current().pixels.Size().x / kScreenWidth;
}

}  // namespace Services::Local
