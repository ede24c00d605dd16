/*
 * Checks the text of the events that the game's tracking calls send, and the remote values that
 * replace built-in defaults once they are fetched. A test starts the analytics through the
 * fixture, triggers an event by a direct call or a tap, and reads back what has arrived since the
 * last Take. An event reads as its name followed by its parameters in the order they were sent, so
 * a changed order fails a test just as a changed value does.
 */
#include "engine/ui/Canvas.h"
#include "game/monetization/RemoteConfigData.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/analytics/Tracker.h"
#include "game/monetization/analytics/UIButtonTracking.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using namespace Game;
using testing::ElementsAre;
using Track = AppTrackingEvent;

class AnalyticsEventsTest : public LocalServicesTest {
protected:
    // Call it before triggering the events to be read. The frames give the start-up time to
    // complete, and the discarded Take keeps whatever it logged out of the first comparison. The
    // fetched remote values are in place too when it returns, which the remote value test relies
    // on.
    void StartAnalytics() {
        Zorbe::ZbFirebase::Init();
        RunFrames(2);
        _analytics.Take();
    }
};

TEST_F(AnalyticsEventsTest, EachOperationSendsItsParametersInWireOrder) {
    // The lambdas capture nothing, so they convert to plain function pointers and run only in the
    // loop below, after the analytics have started. The cases also pin down conversions: a
    // duration is rounded to two decimals without trailing zeros (42.456 gives 42.46, 0.004 gives
    // 0, 12.5 stays), and a std::nullopt leaves its parameter out altogether. In
    // PushEvent_LevelEnd the flag for viewed ads comes before the one for boosters, the reverse of
    // the order on the wire, and the last flag turns _end into _surrender whatever the result.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { Track::PushEvent_LoadingStart(); }, "loading_screen action_name=_start"},
        {[] { Track::PushEvent_LoadingComplete(3); }, "loading_screen duration=3 action_name=_end"},
        {[] { Track::PushEvent_LevelStart(2, 7); },
         "level_track action_type=_start action_name=_start level=7 chapter_id=2"},
        {[] { Track::PushEvent_LevelEnd(false, 42.456f, true, false, 2, 7, false); },
         "level_track action_type=_end action_name=_end level=7 result=_lose duration=42.46 is_use_booster=_0 "
         "is_view_ads=_1 chapter_id=2"},
        {[] { Track::PushEvent_LevelEnd(true, 0.004f, false, true, 1, 3, true); },
         "level_track action_type=_end action_name=_surrender level=3 result=_win duration=0 is_use_booster=_1 "
         "is_view_ads=_0 chapter_id=1"},
        {[] { Track::PushEvent_IAPOpen("shop", "home"); },
         "iap_track action_type=_start action_name=_show type_shop=shop view_from=home"},
        {[] { Track::PushEvent_IAPClose("shop", "home", 12.5f); },
         "iap_track action_type=_end action_name=_end type_shop=shop view_from=home duration=12.5"},
        {[] { Track::PushEvent_IAPPurchaseFail("gem_1", Track::IapPlacement::_home, "no"); },
         "iap_track action_type=_action action_name=_purchase_error placement=_home product_id=gem_1 error_message=no"},
        {[] { Track::PushEvent_Booster("speed_up", false, "ingame"); },
         "booster_track action_type=_action action_name=_out booster_name=speed_up placement=ingame"},
        {[] { Track::PushEvent_Tutorial(Track::TutorialType::_card, 2); },
         "tutorial_track type_tutorial=_card action_type=_start action_name=_start step=2"},
        {[] { Track::PushEvent_ChapterUnlock(2); }, "chapter_track action_type=_start chapter=2"},
        {[] { Track::PushEvent_CardEnter(); }, "card_track action_name=_start action_type=_start"},
        {[] { Track::PushEvent_CardEnd(1.5f); }, "card_track action_name=_end action_type=_end duration=1.5"},
        {[] { Track::PushEvent_CardAction(Track::CardActionType::_gacha10); },
         "card_track action_name=_action action_type=_action type=_gacha10"},
        {[] { Track::PushEvent_CardEquip("Power"); },
         "card_track action_name=_card_equip action_type=_action id_card=Power"},
        {[] { Track::PushEvent_UpgradeWorkshopEnter(); }, "upgrade_track action_name=_start action_type=_start"},
        {[] { Track::PushEvent_UpgradeWorkshopExit(2); }, "upgrade_track action_name=_end action_type=_end duration=2"},
        {[] { Track::PushEvent_UpgradeWorkshop(2, "MaxUnit"); },
         "upgrade_track action_name=_upgrade_skill_star action_type=_action id_workshop=MaxUnit upgrade_type=_utility"},
        {[] { Track::PushEvent_UpgradeUnlock(0); },
         "upgrade_track action_name=_unlock_range_star action_type=_action upgrade_type=_attack"},
        {[] { Track::PushEvent_GemTrackOut(20, Track::GemPosition::_gacha1); },
         "gem_track type=_out value=20 position=_gacha1"},
        {[] { Track::PushEvent_StarIn(1234.5, "chap_1_lv_3"); },
         "star_track value=1234.5 type=_in position=chap_1_lv_3"},
        {[] { Track::PushEvent_StarOut(30, "upgrade_Power"); }, "star_track value=30 type=_out position=upgrade_Power"},
        {[] { Track::PushEvent_UITrack("shop", std::nullopt); },
         "ui_track action_type=_action action_name=_click placement=shop"},
        {[] { Track::PushEvent_CoinTrackIngameOut(1, 2, "{}"); },
         "coin_track action_type=_out chapter_id=1 level_id=2 value={}"},
        {[] { Track::PushEvent_CoinTrackIngameIn(3, 4, std::nullopt); },
         "coin_track action_type=_in chapter_id=3 level_id=4"},
        {[] { Track::PushEvent_GemTrackIn(50, Track::GemPosition::_free_reward); },
         "gem_track type=_in value=50 position=_free_reward"},
    };
    StartAnalytics();
    for (const auto& [push, expected] : cases) {
        push();
        // One push must give exactly one event: the single-element matcher fails on none as well
        // as on two.
        EXPECT_THAT(_analytics.Take(), ElementsAre(expected));
    }
    // The end of the in-game tutorial is a case that sends nothing.
    Track::PushEvent_TutorialEnd(Track::TutorialType::_ingame);
    EXPECT_THAT(_analytics.Take(), testing::IsEmpty());
}

TEST_F(AnalyticsEventsTest, ATrackedButtonReportsItsPress) {
    StartAnalytics();
    // The component reports the press by itself. The placement is the name of the enum value, and
    // the second argument becomes button_name.
    Spawn<Canvas>().GetRect().AddChild("Tracked").Add<UIButtonTracking>(ScreenPlacement::level_lose, "continue");
    Tap("Tracked");
    EXPECT_THAT(
        _analytics.Take(),
        ElementsAre("ui_track action_type=_action action_name=_click placement=level_lose button_name=continue"));
}

TEST_F(AnalyticsEventsTest, RemoteValuesHoldOnceFetchedAndOnlyIfTheyParse) {
    // One case for each value: "7" parses, "abc" and the empty text do not, "60.5" parses only for
    // a type that takes fractions, and "TRUE" checks that a flag may be in capitals.
    Switches().remoteConfig = {{"first_show_ad_level", "7"},
                               {"level_show_rate", "abc"},
                               {"min_show_ad_level", ""},
                               {"reward_chest_duration", "60.5"},
                               {"flag", "TRUE"}};
    // The service already holds 7, but nothing has been fetched yet, so the built-in 5 still
    // applies.
    EXPECT_EQ(RemoteConfigData::FirstShowAdLevel(), 5);
    StartAnalytics();
    EXPECT_EQ(RemoteConfigData::FirstShowAdLevel(), 7);
    EXPECT_EQ(RemoteConfigData::LevelShowRate(), 3);
    EXPECT_EQ(RemoteConfigData::MinShowAdLevel(), 3);
    // The interval has no remote entry and keeps its default.
    EXPECT_EQ(RemoteConfigData::RewardChestInterval(), 60);
    EXPECT_EQ(RemoteConfigData::RewardChestDuration(), 20);
    // The type of the fallback decides how the text is read. As a float the entry gives 60.5,
    // while the same entry asked for as a double gives the fallback.
    EXPECT_EQ(RemoteConfigData::GetValue("reward_chest_duration", 1.0f), 60.5f);
    EXPECT_EQ(RemoteConfigData::GetValue("reward_chest_duration", 1.0), 1.0);
    EXPECT_TRUE(RemoteConfigData::GetValue("flag", false));
    EXPECT_EQ(RemoteConfigData::GetValue<std::string>("missing", "default"), "default");
}

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST_F(AnalyticsEventsTest, TheOlderWrappersTellRecordsFromNames) {
    StartAnalytics();
    // A string is sent as a bare event name. A record is sent under a name that matches its type
    // without the prefix, in lower case, with its value as a parameter.
    Analytics::Tracker::LogEvent("plain");
    Analytics::Tracker::LogEvent(Analytics::Feature_INGAME_CURRENCY{.value = "5"});
    EXPECT_THAT(_analytics.Take(), ElementsAre("plain", "ingame_currency value=5"));
}

}  // namespace
}  // namespace Testing
