/*
 * Picks a service for each ad format and checks the rules before passing a request on to it. Init
 * starts a routine that builds both adapters, assigns the services, waits, and then starts the
 * adapters. A show request hands back a callback at once; a refused one fails a frame later with
 * its reason. Handlers added here keep the flags and times current for later requests and for the
 * pause hook. All of this shares one State per launch.
 */
#include "sdk/mediation/ZbMediation.h"

#include "engine/base/Log.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/mediation/ZorbeMediationGoj.h"
#include "sdk/mediation/adapters/AdmobService.h"
#include "sdk/mediation/adapters/MaxServices.h"

namespace Zorbe {
namespace {

constexpr float kStartDelay = 2;
constexpr float kUnblockDelay = 1;

struct State {
    // These two own the adapters; the service pointers below only borrow them, and several formats
    // may share one.
    std::unique_ptr<AdmobService> admobService;
    std::unique_ptr<MaxServices> maxService;
    // Null before `Init`, and for a format that no network serves.
    MediationService* interstitialService = nullptr;
    MediationService* rewardedService = nullptr;
    MediationService* bannerService = nullptr;
    MediationService* appOpenService = nullptr;

    bool init = false;
    // False while that adapter is starting.
    bool admobInit = true;
    bool maxInit = true;
    std::function<void()> onInitSuccess;
    Signal<> onInterstitialShow;
    Signal<> onRewardedShow;
    Signal<> onAppOpenAdShow;

    MediationConfig config;
    float lastTimeShowInter = 0;
    float lastTimeShowAds = 0;
    bool isInterstitialShowing = false;
    bool isRewardedShowing = false;
    bool isBlockAppOpenAds = false;
};

State& Ads() {
    return LaunchState<State>();
}

void OnAdsClick(eAdsType type) {
    Ads().lastTimeShowAds = Time::Now();
    Log::Info("OnAdsClick: {}", EnumName(type));
    if (type == eAdsType::Banner) ZbMediation::BlockAppOpenAds();
}

// Acts on the return from a pause, not on its start. While the block is set, a return shows no ad
// and only starts the timer that lifts the block.
void OnPause(bool isPaused) {
    if (isPaused || Ads().config.remove_ads) return;
    if (Ads().isBlockAppOpenAds) {
        ZbMediation::UnblockAppOpenAds();
    } else {
        ZbMediation::ShowAppOpenAds("pause_open_ad");
    }
}

void InitAdsPlacementServices(const ZorbeMediationSettings& settings) {
    State& ads = Ads();
    ads.interstitialService = ZbMediation::GetService(settings.GetNetworks(eAdsType::Interstitial));
    ads.rewardedService = ZbMediation::GetService(settings.GetNetworks(eAdsType::Rewarded));
    ads.bannerService = ZbMediation::GetService(settings.GetNetworks(eAdsType::Banner));
    ads.appOpenService = ZbMediation::GetService(settings.GetNetworks(eAdsType::AppOpenAd));
}

void InitAdsEvent() {
    EventAdsClick::Register(OnAdsClick);
    ZorbeMediationGoj::Instance().onPause.Add(OnPause);
}

void CheckInitSuccess() {
    if (!Ads().admobInit || !Ads().maxInit) return;
    // The function is taken out before it is called, so it runs once even if an adapter reports
    // again.
    if (const auto onSuccess = std::exchange(Ads().onInitSuccess, nullptr)) onSuccess();
}

void StartAdapter(MediationService& adapter, bool& isReady) {
    // An adapter that is not started keeps its initial true, so nobody waits for it.
    isReady = false;
    // The captured reference has to outlive this call, which it does because the callers pass
    // fields of the launch's State.
    adapter.Init([&isReady] {
        isReady = true;
        CheckInitSuccess();
    });
}

Routine StartUp() {
    Log::Info("ZorbeMediation Init");
    State& ads = Ads();
    ads.admobService = std::make_unique<AdmobService>();
    ads.maxService = std::make_unique<MaxServices>();
    // A copy, so the choice made after the delay agrees with the networks assigned before it.
    const ZorbeMediationSettings settings = ZorbeMediationSettings::Instance();
    // Has to follow the creation of the adapters, or GetService would hand out null. From here on
    // a service can be set although its adapter has not been started.
    InitAdsPlacementServices(settings);
    InitAdsEvent();

    co_await Seconds(kStartDelay);
    StartAdapter(*ads.maxService, ads.maxInit);
    if (settings.UseMediationAdmob()) StartAdapter(*ads.admobService, ads.admobInit);
}

Routine Unblock() {
    co_await Seconds(kUnblockDelay);
    Ads().isBlockAppOpenAds = false;
}

// Takes its parameters by value because the routine goes on after the caller has returned. The
// frame's wait lets the caller register handlers on the callback it was just given.
Routine FailNextFrame(std::shared_ptr<AdsCallback> callBack, std::string message) {
    co_await NextFrame();
    callBack->InvokeOnFail(message);
}

// The template parameter gives a refused rewarded request the callback type that its caller
// expects.
template <class Callback = AdsCallback>
std::shared_ptr<Callback> Refuse(const char* reason) {
    auto callback = std::make_shared<Callback>();
    ZbMediation::DelayCallbackFail(callback, reason);
    return callback;
}

/// Why an ad that the player did not ask for may not show; null when the rules common to such ads allow it.
const char* UnaskedAdRefusal(int minLevel, const MediationService* service) {
    // The first rule that fails names the reason: level 0 against a minimum of 1 gives "level"
    // even before Init. CurrentLevel must hold a function, since calling an empty one throws.
    if (Ads().config.CurrentLevel() < minLevel) return "level";
    if (!service) return "not init";
    if (Ads().config.remove_ads) return "remove ads";
    return nullptr;
}

}  // namespace

void ZbMediation::Init(std::function<void()> onSuccess) {
    // Only the first call counts; the onSuccess of a later one is dropped without being run.
    if (std::exchange(Ads().init, true)) return;
    Ads().onInitSuccess = std::move(onSuccess);
    ZorbeMediationGoj::Instance().StartRoutine(StartUp());
}

std::shared_ptr<AdsCallback> ZbMediation::ShowInterstitial(const std::string& position) {
    State& ads = Ads();
    if (const char* reason = UnaskedAdRefusal(ads.config.MinLevelShowInterstitial, ads.interstitialService)) {
        return Refuse(reason);
    }
    // With an interval of 60, an ad displayed at 100 refuses requests until 160. The last time
    // starts at 0, so the first ad waits until the game clock reaches 60.
    if (Time::Now() < ads.lastTimeShowInter + ads.config.interstitialAds_Interval) return Refuse("not_interval");

    auto callback = ads.interstitialService->ShowInterstitial(position);
    // The close handler below clears this after a failure as well. It is registered only after the
    // service returns, so the service must not fire the callback during the call.
    ads.isInterstitialShowing = true;
    BlockAppOpenAds();
    // The interval runs from the display, not the request, so an ad that fails before it is shown
    // does not delay the next.
    callback->RegisterOnShowed([] { Ads().lastTimeShowInter = Time::Now(); });
    callback->RegisterOnClose([] { Ads().isInterstitialShowing = false; });
    ads.lastTimeShowAds = Time::Now();
    ads.onInterstitialShow();
    return callback;
}

// Level, ad removal and interval do not apply here; the only refusal is for a missing service.
std::shared_ptr<RewardedAdsCallback> ZbMediation::ShowRewardedVideo(const std::string& position) {
    State& ads = Ads();
    if (!ads.rewardedService) return Refuse<RewardedAdsCallback>("not init");

    auto callback = ads.rewardedService->ShowRewardedVideo(position);
    ads.isRewardedShowing = true;
    callback->RegisterOnClose([] { Ads().isRewardedShowing = false; });
    callback->RegisterOnClaimReward(EventRewardClaim::Trigger);
    ads.lastTimeShowAds = Time::Now();
    ads.onRewardedShow();
    return callback;
}

std::shared_ptr<AdsCallback> ZbMediation::ShowAppOpenAds(const std::string& position) {
    State& ads = Ads();
    if (const char* reason = UnaskedAdRefusal(ads.config.MinLevelShowAppOpenAds, ads.appOpenService)) {
        return Refuse(reason);
    }
    // The block flag is not consulted here but in OnPause, so it does not hold back a direct call
    // at this point.
    if (ads.isInterstitialShowing || ads.isRewardedShowing) return Refuse("other ads showing");

    auto callback = ads.appOpenService->ShowAppOpenAdsIfReady(position);
    ads.onAppOpenAdShow();
    return callback;
}

void ZbMediation::LoadAppOpenAds() {
    if (Ads().appOpenService && !config().remove_ads) Ads().appOpenService->LoadAppOpenAds();
}

bool ZbMediation::IsInterstitialReady() {
    return Ads().interstitialService && Ads().interstitialService->IsInterstitialReady();
}

bool ZbMediation::IsRewardedVideoReady() {
    return Ads().rewardedService && Ads().rewardedService->IsRewardedVideoReady();
}

void ZbMediation::LoadBanner() {
    if (Ads().bannerService && !config().remove_ads) Ads().bannerService->LoadBanner();
}

void ZbMediation::ShowBanner() {
    if (Ads().bannerService && !config().remove_ads) Ads().bannerService->ShowBanner();
}

// Unlike loading and showing, hiding and destroying ignore remove_ads. SetConfigRemoveAds depends
// on that, as it sets the flag before it destroys the banner.
void ZbMediation::HideBanner() {
    if (Ads().bannerService) Ads().bannerService->HideBanner();
}

void ZbMediation::DestroyBanner() {
    if (Ads().bannerService) Ads().bannerService->DestroyBanner();
}

bool ZbMediation::IsBannerShowing() {
    return Ads().bannerService && Ads().bannerService->IsBannerShowing();
}

float ZbMediation::GetBannerHeightInPixel() {
    return Ads().bannerService ? Ads().bannerService->GetBannerHeightInPixels() : 0;
}

MediationConfig& ZbMediation::config() {
    return Ads().config;
}

void ZbMediation::SetConfigRemoveAds(bool isRemoveAds) {
    // Going back to false only lifts the ban; no banner is loaded or shown by it.
    config().remove_ads = isRemoveAds;
    if (isRemoveAds) DestroyBanner();
}

void ZbMediation::SetConfigAppidsAdmob(std::shared_ptr<std::vector<std::string>> list) {
    config().appids_admob = std::move(list);
}

void ZbMediation::UnblockAppOpenAds() {
    ZorbeMediationGoj::Instance().StartRoutine(Unblock());
}

// Returns the field itself, so a caller can set it as well as read it.
bool& ZbMediation::IsBlockAppOpenAds() {
    return Ads().isBlockAppOpenAds;
}

bool& ZbMediation::IsInterstitialShowing() {
    return Ads().isInterstitialShowing;
}

bool& ZbMediation::IsRewardedShowing() {
    return Ads().isRewardedShowing;
}

float& ZbMediation::LastTimeShowAds() {
    return Ads().lastTimeShowAds;
}

Signal<>& ZbMediation::OnInterstitialShow() {
    return Ads().onInterstitialShow;
}

Signal<>& ZbMediation::OnRewardedShow() {
    return Ads().onRewardedShow;
}

Signal<>& ZbMediation::OnAppOpenAdShow() {
    return Ads().onAppOpenAdShow;
}

void ZbMediation::DelayCallbackFail(std::shared_ptr<AdsCallback> callBack, std::string message) {
    ZorbeMediationGoj::Instance().StartRoutine(FailNextFrame(std::move(callBack), std::move(message)));
}

// Gives null for None, and for either network until the start-up routine has built the adapters.
// The State keeps ownership, so callers must not delete the result.
MediationService* ZbMediation::GetService(eMediationNetwork network) {
    if (network == eMediationNetwork::Max) return Ads().maxService.get();
    if (network == eMediationNetwork::Admob) return Ads().admobService.get();
    return nullptr;
}

}  // namespace Zorbe
