/*
 * Drives ZbMediation over the local ad service and checks which callbacks come in which order,
 * which rule refuses an ad, and how the settings pick a network for each format. Note and Follow
 * record callbacks as words in _heard, and each Outcome starts a fresh list, so an expectation
 * covers what came since the last one. Time moves only through calls such as RunSeconds and
 * RunFrames, which makes limits such as the two seconds before the start exact. Some tests replace
 * or remove a settings asset first, and start the ads after that.
 */
#include "engine/base/EnumNames.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/mediation/adapters/AdmobService.h"
#include "sdk/mediation/adapters/ZorbeMaxSetting.h"
#include "sdk/mediation/legacy/AdManager.h"
#include "sdk/mediation/legacy/AdsManagerAdmob.h"
#include "sdk/mediation/legacy/ZorbeAdmobSetting.h"
#include "services/local/SystemLayer.h"
#include "tests/sdk/facades/AdsTest.h"

namespace Testing {
namespace {

using MediationTest = AdsTest;
using Services::Local::SystemLayer;

TEST_F(MediationTest, ItStartsOnceAndNoSoonerThanTwoSeconds) {
    ZbFirebase::Init();
    RunFrames(2);
    _analytics.Take();
    ZbMediation::Init(Note("first"));
    ZbMediation::Init(Note("second"));
    Follow(ZbMediation::ShowRewardedVideo("early"));
    // Just short of two seconds the list holds the answer to the early video, but not "first".
    // After five more seconds "first" is there once, and the callback of the second Init does not
    // run at all.
    RunSeconds(1.9f);
    EXPECT_THAT(Outcome(), ElementsAre("Rewarded not initialized", "close"));
    EXPECT_THAT(_analytics.Take({"ad_track"}),
                ElementsAre("ad_track ad_platform=_applovin ad_format=_reward_ads action_name=_show_fail "
                            "network_error_info=ad_not_ready status_internet=1"));
    RunSeconds(5);
    EXPECT_THAT(Outcome(), ElementsAre("first"));
}

TEST_F(MediationTest, AnInterstitialIsRefusedByTheFirstRuleThatItBreaks) {
    // A refusal is not told inside the call: the list is still empty right after it. One frame
    // later it holds the reason first and "close" last, so front() is the reason.
    const auto refusal = [this] {
        Follow(ZbMediation::ShowInterstitial("here"));
        EXPECT_THAT(_heard, IsEmpty());
        RunFrames(1);
        EXPECT_EQ(_heard.back(), "close");
        return Outcome().front();
    };
    // Several rules are broken at the same time, and each step below mends just the one that was
    // named. That shows their order: level, start, removed ads, interval, and last whether an ad
    // is loaded.
    ZbMediation::SetConfigRemoveAds(true);
    ZbMediation::SetRefLevel([] { return 0; });
    EXPECT_EQ(refusal(), "level");
    ZbMediation::SetConfigLevelShowInterstitial(0);
    EXPECT_EQ(refusal(), "not init");
    ZbMediation::Init();
    EXPECT_EQ(refusal(), "remove ads");
    ZbMediation::SetConfigRemoveAds(false);
    // The interval also holds back the first interstitial, before any ad has been shown.
    EXPECT_EQ(refusal(), "not_interval");
    EXPECT_FALSE(ZbMediation::IsBlockAppOpenAds());

    // With an interval of 0 the request passes the rules and fails only for want of a loaded ad.
    // Even so, app-open ads are blocked from then on, which they were not after the refusals
    // before it.
    ZbMediation::SetConfigInterstitialInterval(0);
    EXPECT_EQ(refusal(), "Interstitial not ready");
    EXPECT_TRUE(ZbMediation::IsBlockAppOpenAds());
    EXPECT_GT(ZbMediation::LastTimeShowAds(), 0);
    EXPECT_FALSE(ZbMediation::IsInterstitialShowing());
}

TEST_F(MediationTest, AShownInterstitialStartsTheInterval) {
    StartAds();
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
    EXPECT_TRUE(ZbMediation::IsInterstitialShowing());
    CloseAd();
    EXPECT_THAT(Outcome(), ElementsAre("close"));

    // The interval is set after the ad has closed and still applies, so it is compared at the time
    // of the next request. 9.8 seconds are refused, and 0.2 seconds later the limit of 10 is
    // reached.
    ZbMediation::SetConfigInterstitialInterval(10);
    RunSeconds(9.8f);
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("not_interval", "close"));
    RunSeconds(0.2f);
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
}

TEST_F(MediationTest, AnInterstitialLetsExactlyOneReturnPassWithoutAnAppOpenAd) {
    StartAds();
    Follow(ZbMediation::ShowInterstitial("here"));
    RunSeconds(3.1f);
    // A phone may give the game back only once the ad has told of its close: then the interstitial no longer counts
    // as showing, and nothing else keeps an app-open ad out of that return.
    SystemLayer::Get().Cover();
    Tap("close");
    EXPECT_THAT(Outcome(), ElementsAre("showed", "close"));
    ASSERT_FALSE(ZbMediation::IsInterstitialShowing());
    SystemLayer::Get().Uncover();
    RunFrames(2);
    EXPECT_FALSE(IsShown("Ad"));
    RunSeconds(1);
    // The return above used up the pass, so this second one brings the app-open ad.
    LeaveAndReturn();
    EXPECT_TRUE(IsShown("Ad"));
}

TEST_F(MediationTest, ARewardedAdRaisesTheHubsAndKeepsAppOpenAdsOut) {
    StartAds();
    EventRewardClaim::Register(Note("claim hub"));
    // Register returns what Unregister needs to find the handler again. "gone" must not turn up in
    // the lists below.
    EventRewardClaim::Unregister(EventRewardClaim::Register(Note("gone")));
    EventAdsShow::Register([this](eAdsType type) { _heard.emplace_back(EnumName(type)); });
    Follow(ZbMediation::ShowRewardedVideo("here"));
    Follow(ZbMediation::ShowAppOpenAds("here"));
    // The hub announces the rewarded ad before that ad tells that it has been displayed. The
    // app-open ad is asked for in between and is refused already, so this "close" belongs to its
    // request and not to the rewarded ad.
    EXPECT_THAT(Outcome(), ElementsAre("Rewarded", "other ads showing", "close", "showed"));
    CloseAd();
    // The handlers of the claim hub run before the callback of the request, and "close" comes
    // after both.
    EXPECT_THAT(Outcome(), ElementsAre("claim hub", "reward", "close"));
    EXPECT_FALSE(IsShown("Ad"));
}

TEST_F(MediationTest, ABannerClickLetsExactlyOneReturnPassWithoutAnAd) {
    StartAds();
    Tap("Banner");
    // A click on the banner counts as an ad shown now.
    EXPECT_FLOAT_EQ(ZbMediation::LastTimeShowAds(), Time::Now());
    RunSeconds(5);
    LeaveAndReturn();
    EXPECT_FALSE(IsShown("Ad"));
    RunSeconds(1);
    LeaveAndReturn();
    ASSERT_TRUE(IsShown("Ad"));
    CloseAd();
    // Closing the app-open ad also gives the game back, but must not bring the next ad.
    RunSeconds(2);
    EXPECT_FALSE(IsShown("Ad"));
}

TEST_F(MediationTest, RemovingAdsEndsAllButRewardedOnes) {
    StartAds();
    ASSERT_TRUE(ZbMediation::IsBannerShowing());
    ZbMediation::SetConfigRemoveAds(true);
    // With ads removed, both banner calls do nothing, and neither the return nor the time that
    // passes brings an ad. Forty seconds are enough for a banner refresh, which the test of the
    // local ad service sees within 31.
    ZbMediation::LoadBanner();
    ZbMediation::ShowBanner();
    LeaveAndReturn();
    RunSeconds(40);
    EXPECT_FALSE(ZbMediation::IsBannerShowing() || IsShown("Banner") || IsShown("Ad"));
    Follow(ZbMediation::ShowRewardedVideo("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));

    // Allowing ads again brings no banner back by itself.
    CloseAd();
    ZbMediation::SetConfigRemoveAds(false);
    RunSeconds(1);
    EXPECT_FALSE(ZbMediation::IsBannerShowing() || IsShown("Banner"));
}

TEST_F(MediationTest, WithoutItsSettingsItMeetsTheAdapterThatThrows) {
    RestartWithAsset("ZorbeMediationSettings", std::nullopt);
    ZbMediation::Init(Note("started"));
    RunSeconds(4);
    // The start fails while the frames run, so its exception ends as a log entry and "started"
    // never comes. The direct calls below let std::logic_error through to their caller.
    EXPECT_TRUE(TestLog().TakeError("not implemented"));
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_THROW(ZbMediation::ShowBanner(), std::logic_error);
    EXPECT_THROW(ZbMediation::ShowAppOpenAds("here"), std::logic_error);
    EXPECT_TRUE(ZbMediation::IsRewardedVideoReady());
}

TEST_F(MediationTest, FormatsWithoutANetworkStayOff) {
    // The two formats named here get no network. Starting the ads still works, but an app-open
    // request is answered with "not init", and the banner calls have no effect, which leaves a
    // height of 0.
    RestartWithAsset("ZorbeMediationSettings",
                     R"({"bannerMediationNetworkAndroid": "None", "appOpenAdsMediationNetworkAndroid": "None"})");
    StartAds();
    ZbMediation::LoadBanner();
    Follow(ZbMediation::ShowAppOpenAds("here"));
    EXPECT_THAT(Outcome(), ElementsAre("not init", "close"));
    EXPECT_EQ(ZbMediation::GetBannerHeightInPixel(), 0);
}

TEST_F(MediationTest, TheSettingsNameANetworkForEachFormat) {
    using enum eMediationNetwork;
    const auto settings = [](eMediationNetwork banner, eMediationNetwork appOpen) {
        ZorbeMediationSettings value;
        value.bannerMediationNetworkAndroid = banner;
        value.appOpenAdsMediationNetworkAndroid = appOpen;
        return value;
    };
    // Each case sets one of the two formats to None. Interstitial and rewarded ads keep their
    // default, Max, which is why Max is in use in both cases. Admob counts as used as soon as a
    // single format names it, and None does not count as used although a format names it.
    for (const auto& [chosen, usesAdmob] : {std::pair{settings(Max, None), false}, {settings(None, Admob), true}}) {
        EXPECT_EQ(chosen.GetNetworks(eAdsType::Interstitial), Max);
        EXPECT_EQ(chosen.GetNetworks(eAdsType::Rewarded), Max);
        EXPECT_EQ(chosen.GetNetworks(eAdsType::Banner), chosen.bannerMediationNetworkAndroid);
        EXPECT_EQ(chosen.GetNetworks(eAdsType::AppOpenAd), chosen.appOpenAdsMediationNetworkAndroid);
        EXPECT_FALSE(chosen.IsUseMediation(None));
        EXPECT_TRUE(chosen.IsUseMediation(Max));
        EXPECT_EQ(chosen.IsUseMediation(Admob), usesAdmob);
        EXPECT_EQ(chosen.UseMediationAdmob(), usesAdmob);
        // The cases change only the Android fields, so the answer for iOS stays the same.
        EXPECT_TRUE(chosen.UseMediationAdmobIos());
    }
    // Numbers outside the handled cases are errors for the settings, but GetAdsFormat below
    // answers them with NONE.
    EXPECT_THROW(ZorbeMediationSettings().GetNetworks(static_cast<eAdsType>(4)), std::out_of_range);
    EXPECT_THROW(ZorbeMediationSettings().IsUseMediation(static_cast<eMediationNetwork>(5)), std::out_of_range);

    using Format = BaseTracking::Feature_AD_TRACK::Ad_Format;
    EXPECT_EQ(MediationService::GetAdsFormat(eAdsType::Interstitial), Format::_inter);
    EXPECT_EQ(MediationService::GetAdsFormat(eAdsType::Rewarded), Format::_reward_ads);
    EXPECT_EQ(MediationService::GetAdsFormat(eAdsType::Banner), Format::_banner);
    EXPECT_EQ(MediationService::GetAdsFormat(eAdsType::AppOpenAd), Format::_open_ads);
    EXPECT_EQ(MediationService::GetAdsFormat(static_cast<eAdsType>(4)), Format::NONE);

    // No network is served from the second network's ids.
    EXPECT_FALSE(ZorbeAdmobSetting::LoadInstance());
    RestartWithAsset("ZorbeAdmobSetting", R"({"appIdAndroid": "app", "bannerCollapsibleAndroid": false})");
    const auto admob = ZorbeAdmobSetting::LoadInstance();
    ASSERT_TRUE(admob);
    EXPECT_EQ(admob->AdmobAppId(), "app");
    EXPECT_FALSE(admob->BannerCollapsible());
}

TEST_F(MediationTest, EveryOperationOfTheSecondNetworkThrows) {
    AdmobService admob;
    // Each operation has its own function, because in a common block the first exception would
    // hide whether the later calls throw. An operation added to the service needs an entry here to
    // be covered.
    const std::function<void()> operations[] = {
        [&] { admob.IsInitialized(); },
        [&] { admob.GetNetwork(); },
        [&] { admob.Init([] {}); },
        [&] { admob.LoadBanner(); },
        [&] { admob.ShowBanner(); },
        [&] { admob.HideBanner(); },
        [&] { admob.DestroyBanner(); },
        [&] { admob.IsBannerShowing(); },
        [&] { admob.GetBannerHeightInPixels(); },
        [&] { admob.LoadInterstitial(); },
        [&] { admob.IsInterstitialReady(); },
        [&] { admob.LoadRewardedAd(); },
        [&] { admob.ShowInterstitial("here"); },
        [&] { admob.IsRewardedVideoReady(); },
        [&] { admob.ShowRewardedVideo("here"); },
        [&] { admob.LoadAppOpenAds(); },
        [&] { admob.IsAppOpenAdsReady(); },
        [&] { admob.ShowAppOpenAdsIfReady("here"); },
    };
    for (const auto& operation : operations) EXPECT_THROW(operation(), std::logic_error);
}

TEST_F(MediationTest, AnAppOpenAdCanBeLoadedAheadUnlessAdsAreRemoved) {
    // Ads are removed before the start, so that the start itself does not load an app-open ad.
    ZbMediation::SetConfigRemoveAds(true);
    StartAds();
    const auto isReady = [this] {
        // A load takes time, so the service is asked a second later. Asking the network's service
        // directly leaves out the rules of ZbMediation.
        RunSeconds(1);
        return ZbMediation::GetService(eMediationNetwork::Max)->IsAppOpenAdsReady();
    };
    ZbMediation::LoadAppOpenAds();
    EXPECT_FALSE(isReady());
    // The load asked for while ads were removed was dropped, not put off: allowing ads again does
    // not make up for it, and it takes a new call.
    ZbMediation::SetConfigRemoveAds(false);
    EXPECT_FALSE(isReady());
    ZbMediation::LoadAppOpenAds();
    EXPECT_TRUE(isReady());
}

TEST_F(MediationTest, TheKeyComesOnlyFromItsAssetAndIsNeverLogged) {
    // Built without its asset, the setting has no key, so the one searched for below comes from
    // the asset.
    EXPECT_EQ(ZorbeMaxSetting().ApplovinSdkKey(), "");
    StartAds();
    const std::string key = ZorbeMaxSetting::LoadInstance()->ApplovinSdkKey();
    EXPECT_EQ(TestLog().Count(key), 0);
    EXPECT_THAT(ReadFile("analytics.jsonl") + ReadFile("attribution.jsonl"), testing::Not(testing::HasSubstr(key)));

    RestartWithAsset("ZorbeMaxSetting", std::nullopt);
    ZbMediation::Init(Note("started"));
    RunSeconds(4);
    // The error names the missing asset, and the callback of Init does not run.
    EXPECT_TRUE(TestLog().TakeError("ZorbeMaxSetting"));
    EXPECT_THAT(Outcome(), IsEmpty());
}

TEST_F(MediationTest, ACallbackRunsItsListsInOrderAndChains) {
    // Invoking a callback without handlers is harmless. InvokeOnShowed leaves its entry in the log
    // even so.
    RewardedAdsCallback empty;
    empty.InvokeOnShowed();
    empty.InvokeOnFail("nobody");
    empty.InvokeOnClose();
    empty.InvokeOnClaimReward();
    EXPECT_EQ(TestLog().Count("InvokeOnShowed"), 1);

    RewardedAdsCallback callback;
    RewardedAdsCallback& chained = callback.RegisterOnClaimReward(Note("reward"));
    EXPECT_EQ(&chained, &callback);
    EXPECT_EQ(&callback.RegisterOnShowed(Note("showed")), &callback);
    // The same handler is registered twice and runs twice, as the lists do not remove duplicates.
    const auto twice = Note("close");
    callback.RegisterOnClose(twice).RegisterOnClose(twice).RegisterOnFail(Note("fail"));
    callback.RegisterOnFail([this](const std::string& reason) { _heard.push_back("reason=" + reason); });
    // A failure runs the fail handlers in the order of their registration and then the close
    // handlers, although InvokeOnClose is not called here. Without an argument the reason is an
    // empty string, which gives "reason=". A second failure runs everything again, as the lists
    // are not emptied.
    callback.InvokeOnFail();
    callback.InvokeOnFail("late");
    callback.InvokeOnShowed();
    callback.InvokeOnClaimReward();
    EXPECT_THAT(_heard, ElementsAre("fail", "reason=", "close", "close", "fail", "reason=late", "close", "close",
                                    "showed", "reward"));
}

TEST_F(MediationTest, AHandlerThatThrowsStopsTheRestOfItsCallback) {
    AdsCallback callback;
    callback.RegisterOnFail(Note("first")).RegisterOnFail([] { throw std::runtime_error("oops"); });
    callback.RegisterOnClose(Note("close"));
    // The exception reaches the caller and ends the whole sequence, so the close handlers, which
    // otherwise follow a failure, do not run.
    EXPECT_THROW(callback.InvokeOnFail(), std::runtime_error);
    EXPECT_THAT(_heard, ElementsAre("first"));
}

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST_F(MediationTest, TheOlderManagersSucceedOnTheRewardNotOnTheDisplay) {
    using Old::AdManager;
    auto& placed = Spawn<Old::AdsManagerAdmob>();
    // Nothing has started, so each request is refused. The two managers take their arguments in a
    // different order. An interstitial runs its failure handler before the closing one, and where
    // no failure handler was given, the refusal shows only as "placed closed".
    AdManager::Instance().ShowInterstitialAd("here", Note("closed"), Note("succeeded"), Note("failed"));
    placed.ShowInterstitialAd(Note("placed closed"), "here");
    placed.ShowRewardedAd(Note("succeeded"), "here", Note("placed failed"));
    EXPECT_THAT(Outcome(), ElementsAre("failed", "closed", "placed closed", "placed failed"));

    EXPECT_EQ(AdManager::Instance().Object().Name(), "AdManager");
    // Instance works again after its object has been destroyed, as the call after StartAds shows.
    AdManager::Instance().Object().Destroy();
    StartAds();
    // The empty failure handler is allowed. While the ad is on display the list stays empty, and
    // "succeeded" comes with the reward.
    AdManager::Instance().ShowRewardedAd("here", Note("succeeded"), {});
    EXPECT_THAT(Outcome(), IsEmpty());
    CloseAd();
    EXPECT_THAT(Outcome(), ElementsAre("succeeded"));
}

}  // namespace
}  // namespace Testing
