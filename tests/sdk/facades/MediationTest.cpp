#include "engine/base/EnumNames.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/mediation/adapters/ZorbeMaxSetting.h"
#include "sdk/mediation/legacy/AdManager.h"
#include "sdk/mediation/legacy/AdsManagerAdmob.h"
#include "tests/sdk/facades/AdsTest.h"

namespace Testing {
namespace {

using MediationTest = AdsTest;

TEST_F(MediationTest, ItStartsOnceAndNoSoonerThanTwoSeconds) {
    ZbMediation::Init(Note("first"));
    ZbMediation::Init(Note("second"));
    Follow(ZbMediation::ShowRewardedVideo("early"));
    RunSeconds(1.9f);
    EXPECT_THAT(Outcome(), ElementsAre("Rewarded not initialized", "close"));
    RunSeconds(5);
    EXPECT_THAT(Outcome(), ElementsAre("first"));
}

TEST_F(MediationTest, AnInterstitialIsRefusedByTheFirstRuleThatItBreaks) {
    const auto refusal = [this] {
        Follow(ZbMediation::ShowInterstitial("here"));
        EXPECT_THAT(_heard, IsEmpty());
        RunFrames(1);
        EXPECT_EQ(_heard.back(), "close");
        return Outcome().front();
    };
    ZbMediation::SetConfigRemoveAds(true);
    ZbMediation::SetRefLevel([] { return 0; });
    EXPECT_EQ(refusal(), "level");
    ZbMediation::SetConfigLevelShowInterstitial(0);
    EXPECT_EQ(refusal(), "not init");
    ZbMediation::Init();
    EXPECT_EQ(refusal(), "remove ads");
    ZbMediation::SetConfigRemoveAds(false);
    EXPECT_EQ(refusal(), "not_interval");
    EXPECT_FALSE(ZbMediation::IsBlockAppOpenAds());

    ZbMediation::SetConfigInterstitialInterval(0);
    EXPECT_EQ(refusal(), "Interstitial not ready");
    EXPECT_TRUE(ZbMediation::IsBlockAppOpenAds());
    EXPECT_GT(ZbMediation::LastTimeShowAds(), 0);
    EXPECT_FALSE(ZbMediation::IsInterstitialShowing());
}

TEST_F(MediationTest, AShownInterstitialStartsTheIntervalAndIsFollowedByNoAppOpenAd) {
    StartAds();
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
    EXPECT_TRUE(ZbMediation::IsInterstitialShowing());
    CloseAd();
    EXPECT_THAT(Outcome(), ElementsAre("close"));
    EXPECT_FALSE(IsShown("Ad"));

    ZbMediation::SetConfigInterstitialInterval(10);
    RunSeconds(9.8f);
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("not_interval", "close"));
    RunSeconds(0.2f);
    Follow(ZbMediation::ShowInterstitial("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
}

TEST_F(MediationTest, ARewardedAdRaisesTheHubsAndKeepsAppOpenAdsOut) {
    StartAds();
    EventRewardClaim::Register(Note("claim hub"));
    EventRewardClaim::Unregister(EventRewardClaim::Register(Note("gone")));
    EventAdsShow::Register([this](eAdsType type) { _heard.emplace_back(EnumName(type)); });
    Follow(ZbMediation::ShowRewardedVideo("here"));
    Follow(ZbMediation::ShowAppOpenAds("here"));
    EXPECT_THAT(Outcome(), ElementsAre("Rewarded", "other ads showing", "close", "showed"));
    CloseAd();
    EXPECT_THAT(Outcome(), ElementsAre("claim hub", "reward", "close"));
    EXPECT_FALSE(IsShown("Ad"));
}

TEST_F(MediationTest, ABannerClickLetsExactlyOneReturnPassWithoutAnAd) {
    StartAds();
    Tap("Banner");
    EXPECT_FLOAT_EQ(ZbMediation::LastTimeShowAds(), Time::Now());
    RunSeconds(5);
    LeaveAndReturn();
    EXPECT_FALSE(IsShown("Ad"));
    RunSeconds(1);
    LeaveAndReturn();
    ASSERT_TRUE(IsShown("Ad"));
    CloseAd();
    RunSeconds(2);
    EXPECT_FALSE(IsShown("Ad"));
}

TEST_F(MediationTest, RemovingAdsEndsAllButRewardedOnes) {
    StartAds();
    ASSERT_TRUE(ZbMediation::IsBannerShowing());
    ZbMediation::SetConfigRemoveAds(true);
    ZbMediation::LoadBanner();
    ZbMediation::ShowBanner();
    LeaveAndReturn();
    RunSeconds(40);
    EXPECT_FALSE(ZbMediation::IsBannerShowing() || IsShown("Banner") || IsShown("Ad"));
    Follow(ZbMediation::ShowRewardedVideo("here"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
}

TEST_F(MediationTest, WithoutItsSettingsItMeetsTheAdapterThatThrows) {
    RestartWithAsset("ZorbeMediationSettings", std::nullopt);
    ZbMediation::Init(Note("started"));
    RunSeconds(4);
    EXPECT_TRUE(TestLog().TakeError("not implemented"));
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_THROW(ZbMediation::ShowBanner(), std::logic_error);
    EXPECT_THROW(ZbMediation::ShowAppOpenAds("here"), std::logic_error);
    EXPECT_TRUE(ZbMediation::IsRewardedVideoReady());
}

TEST_F(MediationTest, FormatsWithoutANetworkStayOff) {
    RestartWithAsset("ZorbeMediationSettings",
                     R"({"bannerMediationNetworkAndroid": "None", "appOpenAdsMediationNetworkAndroid": "None"})");
    StartAds();
    ZbMediation::LoadBanner();
    Follow(ZbMediation::ShowAppOpenAds("here"));
    EXPECT_THAT(Outcome(), ElementsAre("not init", "close"));
    EXPECT_EQ(ZbMediation::GetBannerHeightInPixel(), 0);
}

TEST_F(MediationTest, TheKeyComesOnlyFromItsAssetAndIsNeverLogged) {
    EXPECT_EQ(ZorbeMaxSetting().ApplovinSdkKey(), "");
    StartAds();
    const std::string key = ZorbeMaxSetting::LoadInstance()->ApplovinSdkKey();
    EXPECT_EQ(TestLog().Count(key), 0);
    EXPECT_THAT(ReadFile("analytics.jsonl") + ReadFile("attribution.jsonl"), testing::Not(testing::HasSubstr(key)));

    RestartWithAsset("ZorbeMaxSetting", std::nullopt);
    ZbMediation::Init(Note("started"));
    RunSeconds(4);
    EXPECT_TRUE(TestLog().TakeError("ZorbeMaxSetting"));
    EXPECT_THAT(Outcome(), IsEmpty());
}

TEST_F(MediationTest, AHandlerThatThrowsStopsTheRestOfItsCallback) {
    AdsCallback callback;
    callback.RegisterOnFail(Note("first")).RegisterOnFail([] { throw std::runtime_error("oops"); });
    callback.RegisterOnClose(Note("close"));
    EXPECT_THROW(callback.InvokeOnFail(), std::runtime_error);
    EXPECT_THAT(_heard, ElementsAre("first"));
}

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST_F(MediationTest, TheOlderManagersSucceedOnTheRewardNotOnTheDisplay) {
    using Old::AdManager;
    auto& placed = Spawn<Old::AdsManagerAdmob>();
    AdManager::Instance().ShowInterstitialAd("here", Note("closed"), Note("succeeded"), Note("failed"));
    placed.ShowInterstitialAd(Note("placed closed"), "here");
    placed.ShowRewardedAd(Note("succeeded"), "here", Note("placed failed"));
    EXPECT_THAT(Outcome(), ElementsAre("failed", "closed", "placed closed", "placed failed"));

    EXPECT_EQ(AdManager::Instance().Object().Name(), "AdManager");
    AdManager::Instance().Object().Destroy();
    StartAds();
    AdManager::Instance().ShowRewardedAd("here", Note("succeeded"), {});
    EXPECT_THAT(Outcome(), IsEmpty());
    CloseAd();
    EXPECT_THAT(Outcome(), ElementsAre("succeeded"));
}

}  // namespace
}  // namespace Testing
