/*
 * Plays the game against a simulated ad service and checks when ads appear, what they pay and what
 * is reported. Remote values and failures are handed over before the start, then scripts tap
 * through battles, and TakeShownPlacements tells which ads were really shown and in what order. An
 * ad that is up has to be watched or closed before the script can go on, so each test deals with
 * every ad it opens.
 */
#include "game/monetization/AdBridge.h"
#include "sdk/mediation/ZbMediation.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace Testing {
namespace {

class AdPlacementsTest : public MonetizationTest {
protected:
    void StartBattle() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        Start();
        ASSERT_TRUE(Play("tap _btnPlay \n until GameplayScreen 2 \n wait 1"));
    }
    /// Whether the game's own gates let an interstitial through. One that they skip closes at once.
    static bool PassesGates() {
        // Shared with the callback, because an ad that does open closes long after this function
        // has returned. In that case the caller is left with an open ad.
        const auto hasClosed = std::make_shared<bool>(false);
        AdBridge::ShowIntertialAd("test", [hasClosed] { *hasClosed = true; });
        return !*hasClosed;
    }
    void LeaveAndReturn() { ASSERT_TRUE(Play("pause \n resume \n wait 0.2")); }
};

TEST_F(AdPlacementsTest, AnInterstitialWaitsForTheIntervalTheLevelAndAnyRewardedAd) {
    GiveServices(R"({"remoteConfig": {"interstitialAds_Interval": 10, "first_show_ad_level": 9}})");
    Start();
    Saved().levelProgressData.SetHighestLevel(1, 9);
    EXPECT_FALSE(PassesGates());
    Player().Wait(5);
    // Written directly, since SetHighestLevel keeps the higher record and would ignore 8. Only the
    // level is in the way here: no time passes before the same call succeeds below.
    Saved().levelProgressData.levelRecordDict[1] = 8;
    EXPECT_FALSE(PassesGates());
    Saved().levelProgressData.SetHighestLevel(1, 9);
    Zorbe::ZbMediation::IsRewardedShowing() = true;
    EXPECT_FALSE(PassesGates());
    Zorbe::ZbMediation::IsRewardedShowing() = false;
    EXPECT_TRUE(PassesGates());
    ASSERT_TRUE(WatchAd());
    // One second short of the interval of 10, counted from the ad just shown.
    Player().Wait(9);
    EXPECT_FALSE(PassesGates());
    // The refused attempts leave no trace among the shown placements.
    EXPECT_THAT(TakeShownPlacements(), ElementsAre("test"));

    // The interval to the second is enough.
    Zorbe::ZbMediation::LastTimeShowAds() = Time::Now() - 10;
    // Guards the boundary case: the subtraction must give exactly 10 in floating point, or the
    // check below would not test equality.
    ASSERT_EQ(Time::Now() - Zorbe::ZbMediation::LastTimeShowAds(), 10);
    EXPECT_TRUE(PassesGates());
}

TEST_F(AdPlacementsTest, AReturnShowsItsAdsUnlessItWasBlocked) {
    Start();
    Player().Wait(30);
    // The block covers one return only. It is not lifted here, yet the second return shows two
    // ads, one after the other.
    AdBridge::BlockAppOpenAds(true);
    LeaveAndReturn();
    ASSERT_TRUE(Play("absent Ad \n wait 1.1"));
    LeaveAndReturn();
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Play("wait 5 \n absent Ad"));
    EXPECT_THAT(TakeShownPlacements(), ElementsAre("pause_open_ad", "return_game"));
}

TEST_F(AdPlacementsTest, TheBannerLiftsTheLayoutUntilItGoes) {
    // A usual phone shape, a taller one and a wide one, as the layout has to fit the banner on
    // each.
    for (const Screen screen : {Screen{540, 960}, Screen{540, 1260}, Screen{900, 1200}}) {
        _options.screen = screen;
        Start();
        // Looked up anew at each call, because the layout moves the bar when the banner goes. Y
        // grows downwards, so max.y is the lower edge.
        const auto bottomOfTabs = [this] { return Player().Find("NavBar")->rect.max.y; };
        EXPECT_NEAR(bottomOfTabs(), Player().Find("Banner")->rect.min.y, 0.5f);
        AdBridge::HideBanner();
        Player().RunFrames(2);
        EXPECT_NEAR(bottomOfTabs(), screen.Size().y, 0.5f);
    }
}

TEST_F(AdPlacementsTest, TheBattlesRewardedAdsPayWhenTheyAreDisplayed) {
    StartBattle();
    ASSERT_TRUE(Play("tap _watchAdButton \n until Ad 1"));
    // The effect is checked while the ad is still up, before WatchAd, and so are the rewards
    // below.
    EXPECT_GT(Time::Scale(), 1);
    ASSERT_TRUE(WatchAd());

    ASSERT_TRUE(Play("wait 2.5 \n tap _btnOffer \n wait 0.5"));
    const double money = State().At("money").AsDouble();
    ASSERT_TRUE(Play("tap _btnAcceptOffer \n until Ad 1"));
    // At least 10 more, since the battle may go on earning in the meantime.
    EXPECT_GE(State().At("money").AsDouble(), money + 10);
    ASSERT_TRUE(WatchAd());

    ASSERT_TRUE(Play("until LosePopup 600 \n wait 1"));
    const double crowns = State().At("crowns").AsDouble();
    // Doubling zero would prove nothing.
    ASSERT_GT(crowns, 0);
    ASSERT_TRUE(Play("tap LosePopup/_rewardBtn \n until Ad 1"));
    EXPECT_NEAR(State().At("crowns").AsDouble(), 2 * crowns, 1e-6);
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Play("until MainMenuScreen 5 \n wait 2"));
    EXPECT_THAT(TakeShownPlacements(), ElementsAre("speed_up_ingame", "open_chest_ingame", "reward_endround"));
}

TEST_F(AdPlacementsTest, APlayedRunIsReportedAndEndsWithAnInterstitial) {
    GiveServices(R"({"remoteConfig": {"min_show_ad_level": 1, "interstitialAds_Interval": 5}})");
    StartBattle();
    ASSERT_TRUE(Player().WaitFor([] { return BehaviourBase::GameData().level == 2; }));
    // Durations vary from run to run, so those entries are compared only up to the number.
    EXPECT_THAT(_analytics.Take({"loading_screen", "level_track"}),
                ElementsAre("loading_screen action_name=_start", StartsWith("loading_screen duration="),
                            "level_track action_type=_start action_name=_start level=1 chapter_id=1",
                            StartsWith("level_track action_type=_end action_name=_end level=1 result=_win duration="),
                            "level_track action_type=_start action_name=_start level=2 chapter_id=1"));
    ASSERT_TRUE(Play("until LosePopup 600 \n wait 1 \n tap LosePopup/_continueBtn"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Play("until MainMenuScreen 2"));
    EXPECT_THAT(TakeShownPlacements(), ElementsAre("end_round"));
}

TEST_F(AdPlacementsTest, RemoteValuesTimeTheChest) {
    GiveServices(R"({"remoteConfig": {"reward_chest_interval": 5, "reward_chest_duration": 3}})");
    StartBattle();
    const auto secondsUntilChest = [this](bool isShown) {
        const double start = Player().Elapsed();
        Player().WaitFor([&] { return Player().IsVisible("_btnOffer") == isShown; });
        return Player().Elapsed() - start;
    };
    // These two waits are not measured: they bring the test to the moment a chest disappears, so
    // that the next two cover one full hidden and one full shown phase.
    secondsUntilChest(true);
    secondsUntilChest(false);
    EXPECT_NEAR(secondsUntilChest(true), 5, 0.4);
    EXPECT_NEAR(secondsUntilChest(false), 3, 0.4);
}

TEST_F(AdPlacementsTest, TheGameIsPlayableWhateverFails) {
    for (const std::string failure : {R"("offline": true)", R"("analyticsStarts": false)", R"("storeStarts": false)",
                                      R"("adFill": false)", R"("adDisplayFails": true)", "malformed"}) {
        SCOPED_TRACE(failure);
        // The last entry becomes {malformed}, which is not valid JSON.
        GiveServices('{' + failure + '}');
        Launch();
        // Longer than the roughly 10.5 seconds that loading takes when a service does not start.
        Player().Wait(12);
        // The error is expected in exactly the case where analytics fails and must be absent in
        // the others.
        EXPECT_EQ(TestLog().TakeError("analytics service"), failure.starts_with("\"analytics"));
        // A failed ad must hand the input back.
        Player().Tap("_btnPlay");
        Player().WaitUntil("LosePopup", 600);
        Player().Wait(1);
        Player().Tap("LosePopup/_rewardBtn");
        Player().Wait(4);
        // Some of the failures still let the rewarded ad open, so the way out is either its close
        // button or the popup's own.
        Player().Tap(Player().IsVisible("Ad") ? "Ad/close" : "LosePopup/_continueBtn");
        Player().WaitUntil("MainMenuScreen", 5);
    }
}

}  // namespace
}  // namespace Testing
