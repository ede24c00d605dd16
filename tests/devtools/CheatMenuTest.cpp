/*
 * Plays the game through taps and typed text and checks what the cheat menu does to the save and
 * the run. The helpers of CheatTest open the menu and work a row by its name; the tests then read
 * Battle() for the run and Save() for the player's data, or count bus events with EventCount.
 * Values read after Relaunch must have outlived the restart.
 */
#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/ui/Dropdown.h"
#include "game/monetization/AdBridge.h"
#include "tests/devtools/CheatTest.h"

namespace Game {
namespace {

using CheatMenuTest = Testing::CheatTest;
using Testing::TestLog;

/// Counts one event of the bus for as long as it lives.
struct EventCount : Tracked {
    explicit EventCount(EventName name) { EventDispatcher::Instance().AddListener(name, this, &EventCount::Hear); }
    void Hear() { ++times; }

    int times = 0;
};

void KillAll(bool allies) {
    // The victims are gathered first because a death may change the pool while it is being walked.
    // The shared pointers keep each unit alive until its turn.
    std::vector<std::shared_ptr<IEntity>> victims;
    for (const auto& [id, unit] : BehaviourBase::GameData().EntityPool()) {
        if (unit->IsAlly() == allies) victims.push_back(unit);
    }
    for (const auto& victim : victims) victim->TakeDamage(1e30f, false);
}

TEST_F(CheatMenuTest, OnlyFiveQuickTapsInTheCornerAskForThePassword) {
    Start();
    TapCorner(4);
    // The pause drops the first four taps, or the next four would make eight. The taps at 101 lie
    // outside the corner and neither count nor break the run, so the one at 100,100 is the fifth.
    Player().Wait(1.1);
    TapCorner(4);
    ASSERT_TRUE(Play("tap 101,50 \n tap 50,101 \n absent _passwordCanvas"));
    ASSERT_TRUE(Play("tap 100,100 \n expect _passwordCanvas \n tap _btnClosePassword"));
    // Closing the password starts the count anew: four more taps are not enough.
    TapCorner(4);
    EXPECT_TRUE(Play("absent _passwordCanvas"));
    EXPECT_EQ(TestLog().Count("Open Cheat Menu"), 1);
}

TEST_F(CheatMenuTest, TheFingersOfATouchScreenTapOnlyWhenAlone) {
    Start();
    // Pushed events count y from the bottom and TapAt from the top, so this is the same corner as
    // {4, 4}.
    const Vec2 corner(4, App().GetScreen().Size().y - 4);
    const auto touch = [&](InputEvent::Kind kind, int finger) {
        App().GetInput().Push({.kind = kind, .position = corner, .finger = finger});
        Player().RunFrames(1);
    };
    // Finger 1 rests on the screen while finger 2 taps five times, and none of those taps may
    // count.
    touch(InputEvent::Kind::TouchBegan, 1);
    for (int tap = 0; tap < 5; ++tap) {
        touch(InputEvent::Kind::TouchBegan, 2);
        touch(InputEvent::Kind::TouchEnded, 2);
    }
    // Finger 1 is lifted during a pause. If that were missed, it would still seem to be down and
    // the taps further on would not count.
    App().SetPaused(PauseReason::Overlay, true);
    touch(InputEvent::Kind::TouchEnded, 1);
    App().SetPaused(PauseReason::Overlay, false);
    // The wait of 1.1 seconds ends any run of taps begun before it, so the five below stand alone.
    ASSERT_TRUE(Play("absent _passwordCanvas \n until Ad/close 2 \n tap Ad/close \n wait 1.1"));

    for (int tap = 0; tap < 5; ++tap) {
        // The fingers alternate as 1, 2, 1, 2, 1, each down alone, so a run of taps need not come
        // from a single finger.
        touch(InputEvent::Kind::TouchBegan, 1 + tap % 2);
        touch(InputEvent::Kind::TouchEnded, 1 + tap % 2);
    }
    EXPECT_TRUE(Play("expect _passwordCanvas"));
}

TEST_F(CheatMenuTest, OnlyThePasswordOpensTheMenuAndItIsNeverShown) {
    Start();
    TapCorner(5);
    ASSERT_TRUE(Play("tap _btnSubmitPassword \n tap _inputPassword \n type 9073180 \n tap _btnSubmitPassword"));
    ASSERT_TRUE(Play("absent cheatMenu \n tap _inputPassword \n type 907318"));
    // Six stars for six digits show that the seven typed in the wrong try have left the field.
    EXPECT_EQ(TextOf("_inputPassword/Typed"), "******");
    ASSERT_TRUE(Play("tap _btnSubmitPassword \n absent _passwordCanvas \n tap _closeCheatMenuBtn \n absent cheatMenu"));

    TapCorner(5);
    EXPECT_TRUE(Play("tap _btnSubmitPassword \n absent cheatMenu")) << "the field kept the password";
    // The wrong tries are the empty field, the password with a digit too many, and the empty field
    // after reopening.
    EXPECT_EQ(TestLog().Count("Wrong Password"), 3);
    // The second wrong try contains the password, so this also fails if wrong entries are logged
    // as typed.
    EXPECT_EQ(TestLog().Count("907318"), 0);
}

TEST_F(CheatMenuTest, RowsChangeTheSave) {
    StartInMainMenu();
    OpenMenu();
    EXPECT_EQ(SceneObject::FindByName("menuContent")->Children().size(), 25u);

    const BigInteger diamonds = Save().currencyData.Diamond();
    Enter("AddCrown", "5000000000");
    Enter("AddCrown", "-1000000000");
    Enter("AddDiamond", "9223372036854775807");
    // The text is still in the field, so this adds the same amount again: twice
    // 9223372036854775807 is 18446744073709551614, more than a signed 64-bit number holds.
    Press("AddDiamond");
    Enter("StartCash", "7");
    Enter("UnlockEpisode", "4");
    Choose("UnlockCard", "Shield");
    ASSERT_TRUE(Play("until NewCardPopup 1"));

    Relaunch();
    // 5,000,000,000 less 1,000,000,000. A negative amount is accepted as long as the balance
    // covers it; taking 1 from an empty balance is refused in HarmfulValuesChangeNothing.
    EXPECT_DOUBLE_EQ(Save().currencyData.Crown().ToDouble(), 4e9);
    EXPECT_EQ((Save().currencyData.Diamond() - diamonds).ToString(), "18446744073709551614");
    EXPECT_EQ(Save().workShopDatas.GetWorkshopUpgradeLevel(WorkshopUpgrade::StartCash), 7);
    EXPECT_EQ(Save().levelProgressData.episodeUnlocked, 4);
    EXPECT_TRUE(Save().cardsSaveData.IsCardUnlocked(CardEnum::Shield));
}

TEST_F(CheatMenuTest, TheLastCardOptionDrawsOneAtRandom) {
    StartInMainMenu();
    OpenMenu();
    const auto& options = Player().Find("UnlockCard/_dropdown")->object->Get<Dropdown>()->Options();
    EXPECT_EQ(options.front(), "Power");
    EXPECT_EQ(options.back(), "None");
    Choose("UnlockCard", "None");
    // A size of one means that "None" drew a card, and no more than one.
    EXPECT_EQ(Save().cardsSaveData.cardUnlocked.size(), 1u);
}

TEST_F(CheatMenuTest, SwitchesFlipAndShowTheirState) {
    Start();
    OpenMenu();
    const EventCount announcements(EventName::SHOW_REAL_HEALTH);
    const std::pair<std::string, bool GameData::*> switches[] = {
        {"Allow end level", &GameData::isAllowCheckEndLevel}, {"Enemy Invincible", &GameData::isEnemyInvincible},
        {"Ally Invincible", &GameData::isAllyInvincible},     {"Force Knock back", &GameData::isForceKnockBack},
        {"Force Revive", &GameData::isForceRevive},           {"Show Real Health", &GameData::isShowRealHealth}};
    for (const auto& [row, flag] : switches) {
        const bool atStart = Battle().*flag;
        // Each row is tapped twice, to the opposite state and back, so the flags end as they began
        // whatever their defaults are.
        for (const bool expected : {!atStart, atStart}) {
            Player().Tap(row);
            EXPECT_EQ(Battle().*flag, expected) << row;
            EXPECT_EQ(TextOf(row + "/_cheatNameText"), row + ": " + ToText(expected));
        }
    }
    // Of the twelve taps, two are on the "Show Real Health" row, one for each change.
    EXPECT_EQ(announcements.times, 2);
}

TEST_F(CheatMenuTest, RowsChangeTheRun) {
    Start();
    OpenMenu();
    // Flipped here so that the check after the test episode can show the switch off again.
    Press("EnemyInvincible");
    const double money = Battle().Money().ToDouble();
    Enter("AddCash", "250");
    // 4294967299 is 2^32 + 3, and its low 32 bits leave the 3 expected below.
    Enter("RicochetCount", "4294967299");
    Enter("AdditionalShot", "2");
    Choose("UnlockUnit", "A4_Wizard");
    EXPECT_NEAR(Battle().Money().ToDouble(), money + 250, 1e-6);
    EXPECT_EQ(Battle().forceRicochetCount, 3);
    EXPECT_EQ(Battle().forceAdditionalShot, 2);
    EXPECT_THAT(Battle().GetAllAllyTypes(), testing::Contains(EntityUnitType::A4_Wizard));

    Enter("GameSpeed", "2.5");
    EXPECT_EQ(BehaviourBase::Data().GetGameSpeed(), 2.5f);
    // Zero brings the normal speed of 1 back and does not stop the game.
    Enter("GameSpeed", "0");
    EXPECT_EQ(BehaviourBase::Data().GetGameSpeed(), 1);

    Press("PlayTestEpisode");
    Player().Wait(1);
    EXPECT_EQ(Battle().episode, 0);
    EXPECT_EQ(Save().levelProgressData.acitveEpisode, 0);
    EXPECT_FALSE(Battle().isEnemyInvincible);
    EXPECT_FALSE(Battle().isAllowCheckEndLevel);
    // The test episode's four come with the new game, and the starting type a frame later.
    EXPECT_THAT(Battle().upgradeData.GetUnlocekedTypes(),
                testing::ElementsAre(EntityUnitType::A2_Bow, EntityUnitType::A3_Blade, EntityUnitType::A4_Wizard,
                                     EntityUnitType::A5_Healer, EntityUnitType::A1_Spear));
}

TEST_F(CheatMenuTest, HarmfulValuesChangeNothing) {
    Start();
    OpenMenu();
    // With time standing still, the battle itself cannot change the snapshot between two entries.
    Time::SetScale(0);
    const auto snapshot = [&] {
        // Joins the player's saved part with the battle values that these rows write, so one
        // comparison covers every row.
        return fmt::format("{} {} {} {} {} {}", State().At("player").Text(), Battle().level,
                           Battle().Money().ToDouble(), Battle().forceGameSpeed, Battle().forceRicochetCount,
                           Battle().forceAdditionalShot);
    };
    const std::string before = snapshot();

    // Several texts lie just past a limit: 9223372036854775808 is one more than a signed 64-bit
    // number holds, 2147483648 one more than a 32-bit int, and 1e39 is above the largest float,
    // about 3.4e38. A count of 101 is one more than the 100 that the next test enters.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"AddCrown", {"", "ten", "1.5", "9223372036854775808", "-1"}},
        {"AddDiamond", {"1e3", "-9223372036854775808"}},
        {"AddCash", {"5 5", "-1000000"}},
        {"StartCash", {"-1", "2147483648"}},
        {"RicochetCount", {"101"}},
        {"AdditionalShot", {"2147483647"}},
        {"GameSpeed", {"-1", "nan", "inf", "1e39", "1e-20"}},
        {"ChangeLevel", {"0", "-3", "2147483647"}},
        {"UnlockEpisode", {"0", "-1", "2147483647"}}};
    for (const auto& [row, texts] : cases) {
        for (const std::string& text : texts) {
            Enter(row, text);
            ASSERT_EQ(snapshot(), before) << row << " " << text;
        }
    }
    // Both names can be chosen in the list, yet they must leave the save as it was.
    for (const char* card : {"HeroMode", "MaxCardCount"}) Choose("UnlockCard", card);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CheatMenuTest, TheLargestValuesLeaveAGameThatPlaysAndSaves) {
    Start();
    OpenMenu();
    Choose("UnlockUnit", "A2_Bow");
    // These values are accepted where their neighbours are refused: 2147483647 against 2147483648
    // here, and 3e38 against 1e39 for the speed.
    Enter("StartCash", "2147483647");
    Enter("UnlockEpisode", "1000000000");
    Enter("AddCash", "9223372036854775807");
    Enter("RicochetCount", "100");
    Enter("AdditionalShot", "100");
    Enter("GameSpeed", "3e38");
    Enter("ChangeLevel", "500");
    Player().Wait(2);
    KillAll(false);
    Player().Wait(10);
    // An overflow in the rewards would show here as infinity or NaN.
    EXPECT_TRUE(std::isfinite(Battle().Crown().ToDouble()));

    Relaunch();
    EXPECT_GE(Save().levelProgressData.GetHighestLevel(1), 500);
    EXPECT_EQ(Save().levelProgressData.episodeUnlocked, 1'000'000'000);
}

TEST_F(CheatMenuTest, ASkippedLevelHasOneResult) {
    Start();
    OpenMenu();
    const EventCount wins(EventName::WIN_LEVEL), ends(EventName::LEVEL_END);
    Press("SkipLevel");
    // The second press and the direct check come while the first win is still pending. One
    // WIN_LEVEL and level 2, not 3, show that neither adds a result.
    Press("SkipLevel");
    Battle().CheckEndLevel();
    Player().Wait(2.1);
    EXPECT_EQ(wins.times, 1);
    EXPECT_EQ(ends.times, 0);
    EXPECT_EQ(Battle().level, 2);

    // This time the enemies are dead before the press, so two causes for a win meet. The count
    // still goes up by one, from 1 to 2.
    KillAll(false);
    Press("SkipLevel");
    Player().Wait(3.6);
    EXPECT_EQ(wins.times, 2);
    EXPECT_EQ(Battle().level, 3);
}

TEST_F(CheatMenuTest, ReplayingDropsAResultThatIsStillToCome) {
    Start();
    OpenMenu();
    const EventCount wins(EventName::WIN_LEVEL), losses(EventName::LOSE_LEVEL);
    // With no allies left a loss is due, and the replay has to drop it before it is announced.
    KillAll(true);
    Press("ReplayLevel");
    Player().Wait(2);
    EXPECT_EQ(Battle().level, 1);
    EXPECT_EQ(Battle().AllyCount(), 1);

    // The same with a win: the change to level 7 must not be followed by the step to the next
    // level.
    KillAll(false);
    Enter("ChangeLevel", "7");
    Player().Wait(2);
    EXPECT_EQ(Battle().level, 7);
    EXPECT_EQ(wins.times + losses.times, 0);

    // A win after the change counts as usual and leads from 7 to 8, so only the earlier result was
    // dropped.
    KillAll(false);
    Player().Wait(3.6);
    EXPECT_EQ(Battle().level, 8);
}

TEST_F(CheatMenuTest, BattleRowsDoNothingAwayFromTheBattle) {
    const auto tryThemAll = [&] {
        // The counters are made anew on each call, so the new game started between the two calls
        // is not counted.
        const EventCount starts(EventName::START_LEVEL), wins(EventName::WIN_LEVEL), spawns(EventName::SPAWN_ALLY);
        Choose("UnlockUnit", "A2_Bow");
        Press("ReplayLevel");
        Press("SkipLevel");
        Enter("ChangeLevel", "3");
        Player().Wait(3);
        EXPECT_EQ(starts.times + wins.times + spawns.times, 0);
    };
    StartInMainMenu();
    OpenMenu();
    tryThemAll();

    EventDispatcher::Instance().Dispatch(EventName::NEW_GAME, 1);
    Player().Wait(2);
    // The second round runs over a lost battle, whose popup must be neither replayed away nor
    // replaced by a new card's.
    KillAll(true);
    ASSERT_TRUE(Play("until LosePopup 2"));
    tryThemAll();
    Choose("UnlockCard", "Power");
    EXPECT_TRUE(Play("wait 1 \n expect LosePopup"));
}

TEST_F(CheatMenuTest, NoRowCutsIntoATutorial) {
    Start();
    // The save is not past the tutorials, as it is in StartInMainMenu, so the main menu opens with
    // the tutorial's hand.
    EventDispatcher::Instance().Dispatch(EventName::MAIN_MENU, kNoPayload);
    ASSERT_TRUE(Play("wait 1 \n expect MainMenuScreen \n expect _handTransform"));
    OpenMenu();
    Press("PlayTestEpisode");
    Choose("UnlockCard", "Power");
    EXPECT_TRUE(Play("wait 1 \n absent GameplayScreen \n absent NewCardPopup \n expect _handTransform"));
}

}  // namespace
}  // namespace Game
