/*
 * Runs the life of each ad format: load, show, report, and load again. Init starts the service,
 * and its answer attaches the listeners and begins the first loads. From then on the service's
 * events drive the work: a failure schedules a retry through BackOff, and a closed ad is replaced
 * by a fresh load. The state of a format lives in its Slot, which the loading, showing and event
 * methods share. Waits run as routines on ZorbeMediationGoj, and a show request returns its
 * callback before the handlers are called.
 */
#include "sdk/mediation/adapters/MaxServices.h"

#include "engine/base/Log.h"
#include "sdk/LoadSettings.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/mediation/ZorbeMediationGoj.h"
#include "sdk/mediation/adapters/AdRevenueReport.h"

namespace Zorbe {
namespace {

using Services::AdError;
using Services::AdFormat;
using Services::AdInfo;

/// The longest wait between two attempts is 2 to this power, in seconds.
constexpr int kMaxBackOffExponent = 6;
// The least time between the start of one load and the reload that follows the closing of its ad.
constexpr float kReloadSeconds = 5;

// Kept outside the adapter, so that the static onMaxInitSuccess can reach the hook without an
// instance.
struct State {
    /// Nothing until `Init`; false while the service starts.
    std::optional<bool> isInitialized;
    std::function<void()> onMaxInitSuccess;
};

Services::AdService& Sdk() {
    return Service<Services::AdService>();
}

// The enumerator's value is the index, so this order must follow that of eAdsType. SlotOf indexes
// its four slots in the same way.
AdFormat FormatOf(eAdsType type) {
    constexpr std::array kFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen};
    return kFormats[static_cast<std::size_t>(type)];
}

/// Until that long has passed since `since`, in real seconds; at least to the end of this frame.
Wait Until(float seconds, double since) {
    // For a wait of 5 s, a start 3 s ago leaves 2 s to go, and a start 60 s ago leaves a negative
    // rest, which becomes the end of this frame.
    const auto remaining = static_cast<float>(seconds - (Time::RealNow() - since));
    return remaining > 0 ? Seconds(remaining) : EndOfFrame();
}

}  // namespace

std::function<void()>& MaxServices::onMaxInitSuccess() {
    return LaunchState<State>().onMaxInitSuccess;
}

bool MaxServices::IsInitialized() {
    return LaunchState<State>().isInitialized.value_or(false);
}

void MaxServices::Init(std::function<void()> onInitSuccess) {
    State& state = LaunchState<State>();
    if (state.isInitialized.has_value()) return;
    state.isInitialized = false;

    // The result is dropped on purpose: the call fills the cache, and later readers get the kept
    // copy.
    Settings();
    Sdk().SetSdkKey(MaxSetting().ApplovinSdkKey());
    Sdk().Initialize();
    Sdk().initialized.Add(this, [this, &state, onInitSuccess] {
        // The flag comes first, because every load returns early without it, both those of
        // StartFormats and those that a callback asks for.
        state.isInitialized = true;
        if (onInitSuccess) onInitSuccess();
        // Emptied before it runs, so the hook runs once and may set a new one without having it
        // wiped afterwards.
        if (const auto hook = std::exchange(state.onMaxInitSuccess, nullptr)) hook();
        StartFormats();
    });
}

const ZorbeMaxSetting& MaxServices::MaxSetting() {
    if (!_maxSetting) _maxSetting = Required(ZorbeMaxSetting::LoadInstance());
    return *_maxSetting;
}

const std::string& MaxServices::UnitId(eAdsType type) {
    if (type == eAdsType::Interstitial) return MaxSetting().InterstitialId();
    if (type == eAdsType::Rewarded) return MaxSetting().RewardedId();
    if (type == eAdsType::Banner) return MaxSetting().BannerId();
    return MaxSetting().AppOpenAdsId();
}

bool MaxServices::IsReady(eAdsType type) {
    return Sdk().IsReady(FormatOf(type), UnitId(type));
}

void MaxServices::StartFormats() {
    if (_isUseInterstitial()) {
        // For each format the listeners go in before the load, so that an early answer is not
        // missed. With the default settings only interstitial and rewarded ads start here, since
        // the other two belong to Admob.
        Listen(eAdsType::Interstitial);
        LoadInterstitial();
    }
    if (_isUseRewarded()) {
        Listen(eAdsType::Rewarded);
        LoadRewardedAd();
    }
    if (_isUseBanner() && Settings().IsLoadBannerStartGame()) {
        Listen(eAdsType::Banner);
        LoadBanner();
    }
    if (_isUseAppOpen()) {
        Listen(eAdsType::AppOpenAd);
        LoadAppOpenAds();
    }
}

// The service's events.

void MaxServices::Listen(eAdsType type) {
    Services::AdEvents& events = Sdk().Events(FormatOf(type));
    events.loaded.Add(this, [this, type](const AdInfo&) { OnLoaded(type); });
    events.loadFailed.Add(this, [this, type](const AdError&) {
        // Without this the retry would find a load still under way, and StartLoad would turn it
        // away.
        SlotOf(type).isLoading = false;
        BackOff(type);
        NewRecord(type, Action::_load_fail).Track();
    });
    events.clicked.Add(this, [this, type](const AdInfo& ad) {
        NewRecord(type, Action::_click, ad).Track();
        EventAdsClick::Trigger(type);
    });
    events.revenuePaid.Add(this, [this, type](const AdInfo* ad) { OnRevenuePaid(type, ad); });
    // The events below concern ads that cover the screen and are then closed, which a banner does
    // not do.
    if (type == eAdsType::Banner) return;

    events.displayed.Add(this, [this, type](const AdInfo& ad) { OnDisplayed(type, ad); });
    events.hidden.Add(this, [this, type](const AdInfo&) { OnHidden(type); });
    if (type == eAdsType::AppOpenAd) return;

    events.displayFailed.Add(
        this, [this, type](const AdError& error, const AdInfo& ad) { OnDisplayFailed(type, error, ad); });
    if (type == eAdsType::Rewarded) {
        events.receivedReward.Add(this, [this](const Services::AdReward&, const AdInfo&) { OnReceivedReward(); });
    }
}

void MaxServices::OnLoaded(eAdsType type) {
    SlotOf(type).isLoading = false;
    NewRecord(type, Action::_load).Track();
    // A rewarded ad has to be displayed before it is trusted again.
    if (type != eAdsType::Rewarded) SlotOf(type).retryAttempt = 0;
    if (type == eAdsType::Banner) _isBannerShowing = true;
}

void MaxServices::OnDisplayed(eAdsType type, const AdInfo& ad) {
    // The local copy keeps the callback alive even when its handler makes a new request and so
    // replaces the one in the slot.
    if (const auto callback = SlotOf(type).callback; callback && type != eAdsType::AppOpenAd) {
        callback->InvokeOnShowed();
    }
    if (type == eAdsType::Rewarded) SlotOf(type).retryAttempt = 0;
    NewRecord(type, Action::_show, ad).Track();
}

void MaxServices::OnDisplayFailed(eAdsType type, const AdError& error, const AdInfo& ad) {
    // The wait counts from the start of the ad's load. An ad that sat ready for longer than the
    // wait is therefore replaced at the end of this frame.
    BackOff(type);
    NewRecord(type, Action::_show_fail, ad)
        .SetNetworkErrorInfo(error.message)
        .SetMediationErrorInfo(error.networkMessage)
        .Track();
    if (const auto callback = SlotOf(type).callback) callback->InvokeOnFail(error.message);
}

void MaxServices::OnHidden(eAdsType type) {
    const bool isAppOpen = type == eAdsType::AppOpenAd;
    // This reload is not kept as the slot's retry, so EndRetry does not stop it. If another load
    // has begun by then, StartLoad ignores it.
    if (!isAppOpen)
        ZorbeMediationGoj::Instance().StartRoutine(ReloadAfter(type, kReloadSeconds, SlotOf(type).loadTime));
    if (const auto callback = SlotOf(type).callback) callback->InvokeOnClose();
    if (isAppOpen) LoadAppOpenAds();
}

void MaxServices::OnRevenuePaid(eAdsType type, const AdInfo* ad) {
    // Without ad details there is no revenue to report, but listeners still hear of the
    // impression.
    if (ad) {
        ReportAdRevenue(*ad);
        // A banner has no other sign of having been seen.
        if (type == eAdsType::Banner) NewRecord(type, Action::_show, *ad).Track();
    }
    EventAdsImpressionSuccess::Trigger(type);
}

void MaxServices::OnReceivedReward() {
    // The cast holds because only ShowRewardedVideo fills this slot, and it creates a
    // RewardedAdsCallback.
    const auto callback = std::static_pointer_cast<RewardedAdsCallback>(SlotOf(eAdsType::Rewarded).callback);
    if (callback) callback->InvokeOnClaimReward();
}

// Loading.

void MaxServices::LoadInterstitial() {
    if (!config().remove_ads && IsInitialized() && !IsInterstitialReady()) StartLoad(eAdsType::Interstitial);
}

void MaxServices::LoadRewardedAd() {
    // Removing ads does not stop rewarded ads, so remove_ads is not consulted here, unlike in the
    // other loads.
    if (IsInitialized() && !IsRewardedVideoReady()) StartLoad(eAdsType::Rewarded);
}

void MaxServices::LoadAppOpenAds() {
    if (!config().remove_ads && IsInitialized()) StartLoad(eAdsType::AppOpenAd);
}

// However often a load is asked for, each format has one load under way at most, and one retry waiting at most. So
// callers that load on every return to the app cannot add to the pace of the back-off.
void MaxServices::StartLoad(eAdsType type) {
    Slot& slot = SlotOf(type);
    if (slot.isLoading) return;
    EndRetry(type);
    slot.loadTime = Time::RealNow();
    // An app-open ad may be loaded while one is ready, and the service need not answer that.
    slot.isLoading = !IsReady(type);
    // The loading flag is set before this call. Set afterwards, it would overwrite an answer that
    // arrives during the call, and the format would never load again.
    Sdk().Load(FormatOf(type), UnitId(type));
    NewRecord(type, Action::_request).Track();
}

void MaxServices::BackOff(eAdsType type) {
    Slot& slot = SlotOf(type);
    // Failures in a row wait 2, 4, 8, 16, 32 and then 64 s, and stay at 64. If a load takes 3 s to
    // fail, a wait of 4 s has only 1 s left.
    const int exponent = std::min(kMaxBackOffExponent, ++slot.retryAttempt);
    // Neither a banner's retry nor its refreshes stamp a new load start, so its wait counts from the failure.
    const double since = type == eAdsType::Banner ? Time::RealNow() : slot.loadTime;
    // A banner that refreshes by itself can fail again while its retry waits.
    EndRetry(type);
    slot.retry = ZorbeMediationGoj::Instance().StartRoutine(RetryAfter(type, static_cast<float>(1 << exponent), since));
}

void MaxServices::EndRetry(eAdsType type) {
    // The slot forgets the routine before it is stopped, so a second call finds nothing to stop.
    const RoutineId retry = std::exchange(SlotOf(type).retry, RoutineId::None);
    if (retry != RoutineId::None) ZorbeMediationGoj::Instance().StopRoutine(retry);
}

Routine MaxServices::ReloadAfter(eAdsType type, float seconds, double since) {
    co_await Until(seconds, since);
    Reload(type);
}

Routine MaxServices::RetryAfter(eAdsType type, float seconds, double since) {
    co_await Until(seconds, since);
    // Over now, so the load that it starts has no wait to end.
    SlotOf(type).retry = RoutineId::None;
    Reload(type);
}

void MaxServices::Reload(eAdsType type) {
    switch (type) {
        case eAdsType::Interstitial: return LoadInterstitial();
        case eAdsType::Rewarded: return LoadRewardedAd();
        case eAdsType::AppOpenAd: return LoadAppOpenAds();
        // The retry asks for the banner directly. LoadBanner would destroy the view first and
        // record a new request.
        case eAdsType::Banner:
            // Ads may have been removed during the wait.
            if (!config().remove_ads) RequestBanner();
    }
}

// Showing.

template <class Callback>
std::shared_ptr<Callback> MaxServices::NewRequest(eAdsType type) {
    auto callback = std::make_shared<Callback>();
    SlotOf(type).callback = callback;
    return callback;
}

std::shared_ptr<AdsCallback> MaxServices::ShowInterstitial(const std::string& interstitialPosition) {
    auto callback = NewRequest(eAdsType::Interstitial);
    if (IsInterstitialReady()) {
        // Stored only when an ad will be shown. A refused request thus leaves the placement of an
        // ad still on screen intact for its remaining records.
        cacheInterstitialPosition = interstitialPosition;
        // Waiting a frame gives the caller time to register handlers on the returned callback
        // before the ad can raise events.
        ZorbeMediationGoj::Instance().StartRoutine(ShowNextFrame(eAdsType::Interstitial));
    } else {
        RefuseAsNotReady(eAdsType::Interstitial, "Interstitial not ready");
    }
    return callback;
}

std::shared_ptr<RewardedAdsCallback> MaxServices::ShowRewardedVideo(const std::string& rewardedPosition) {
    auto callback = NewRequest<RewardedAdsCallback>(eAdsType::Rewarded);
    if (!IsInitialized()) {
        RefuseAsNotReady(eAdsType::Rewarded, "Rewarded not initialized");
    } else if (!IsRewardedVideoReady()) {
        RefuseAsNotReady(eAdsType::Rewarded, "Rewarded not ready");
    } else {
        cacheRewardedPosition = rewardedPosition;
        ZorbeMediationGoj::Instance().StartRoutine(ShowNextFrame(eAdsType::Rewarded));
    }
    return callback;
}

std::shared_ptr<AdsCallback> MaxServices::ShowAppOpenAdsIfReady(const std::string& appOpenAdsPosition) {
    auto callback = NewRequest(eAdsType::AppOpenAd);
    if (IsAppOpenAdsReady()) {
        cacheAppOpenPosition = appOpenAdsPosition;
        Show(eAdsType::AppOpenAd);
    } else {
        // A refusal also starts a load, so that a later request can find an ad.
        LoadAppOpenAds();
        DelayCallbackFail(callback, "AOA not ready");
    }
    return callback;
}

// Takes the callback from the slot, so NewRequest must have run for this format first.
void MaxServices::RefuseAsNotReady(eAdsType type, const char* reason) {
    NewRecord(type, Action::_show_fail).SetNetworkErrorInfo("ad_not_ready").Track();
    DelayCallbackFail(SlotOf(type).callback, reason);
}

Routine MaxServices::ShowNextFrame(eAdsType type) {
    co_await NextFrame();
    Show(type);
}

void MaxServices::Show(eAdsType type) {
    Sdk().Show(FormatOf(type), UnitId(type));
    // Marks the handover to the service. Whether the ad appeared is known only in OnDisplayed or
    // OnDisplayFailed.
    EventAdsShow::Trigger(type);
}

// The banner.

void MaxServices::LoadBanner() {
    try {
        // Comes before the checks below, so a call while ads are removed still takes the old
        // banner down. A failure here is logged and does not prevent a new banner.
        DestroyBanner();
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    if (!IsInitialized() || config().remove_ads) return;
    CreateBannerView();
    ShowBanner();
}

void MaxServices::CreateBannerView() {
    SlotOf(eAdsType::Banner).loadTime = Time::RealNow();
    // Stays false until the first ad arrives, when OnLoaded sets it.
    _isBannerShowing = false;
    RequestBanner();
    Sdk().StartBannerAutoRefresh(UnitId(eAdsType::Banner));
    Sdk().SetBannerExtraParameter(UnitId(eAdsType::Banner), "adaptive_banner", "true");
    NewRecord(eAdsType::Banner, Action::_request).Track();
}

void MaxServices::RequestBanner() {
    using Position = Services::BannerPosition;
    // Any position other than Bot puts the banner at the top.
    const bool isAtBottom = Settings().BannerPosition() == eBannerPosition::Bot;
    Sdk().CreateBanner(UnitId(eAdsType::Banner), isAtBottom ? Position::BottomCenter : Position::TopCenter);
}

void MaxServices::ShowBanner() {
    if (!config().remove_ads && IsInitialized()) Sdk().ShowBanner(UnitId(eAdsType::Banner));
}

void MaxServices::HideBanner() {
    Sdk().HideBanner(UnitId(eAdsType::Banner));
    _isBannerShowing = false;
}

void MaxServices::DestroyBanner() {
    // The flag and the retry are cleared before the service is called, so they are right even if
    // that call throws.
    _isBannerShowing = false;
    // It stays down until it is loaded again.
    EndRetry(eAdsType::Banner);
    Sdk().DestroyBanner(UnitId(eAdsType::Banner));
}

float MaxServices::GetBannerHeightInPixels() {
    // The service's height is scaled by the screen density: 50 at a density of 3 gives 150 pixels.
    return Sdk().AdaptiveBannerHeight(Services::AdService::kFullWidth) * Sdk().ScreenDensity();
}

// Records.

MaxServices::AdRecord MaxServices::NewRecord(eAdsType type, Action action) {
    return AdRecord::Create(AdRecord::Ad_Platform::_applovin, GetAdsFormat(type), action);
}

MaxServices::AdRecord MaxServices::NewRecord(eAdsType type, Action action, const AdInfo& ad) const {
    // The placement is the position that the caller named, not the one in the ad's details.
    // Banners have no such position and share a fixed name.
    std::string placement = "Banner";
    if (type == eAdsType::Interstitial) placement = cacheInterstitialPosition;
    if (type == eAdsType::Rewarded) placement = cacheRewardedPosition;
    if (type == eAdsType::AppOpenAd) placement = cacheAppOpenPosition;
    return NewRecord(type, action).SetAdUnitName(ad.adUnitId).SetAdSource(ad.networkName).SetPlacement(placement);
}

}  // namespace Zorbe
