/*
 * Follows runs from the start of a level to its win or loss, and on to the next level, a replay, a
 * new run or the main menu. The tests shape the levels and the units' stats, start a run, kill a
 * side or let the units fight, and then check the order of the events heard and the state left in
 * the run and the save. An EventLog hears only what is raised after it is made, so the place where
 * it is created decides which events a test sees.
 */
#include "devtools/cheats/Cheats.h"
#include "engine/graphics/Camera.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/monetization/RemoteConfigData.h"
#include "tests/game/battle/BattleTest.h"

namespace Game {
namespace {

using enum EventName;
using testing::ElementsAre;
using testing::IsEmpty;
using LevelFlowTest = BattleTest;

TEST_F(LevelFlowTest, ARunIsFoughtThroughItsLevelsToTheEpisodesWin) {
    Stats(A1_Spear).BasePower = 10;
    Stats(E1_Warrior).BaseHealth = 20;
    SetLevels(2, {E1_Warrior}, {{.position = {0, 1}, .baseHealth = 10.5f}});
    SetWorkshop(WorkshopUpgrade::StartCash, 5);
    SetWorkshop(WorkshopUpgrade::CashLevelBonus, 15);
    // Interest is paid on the whole purse after the level bonus: the first level ends at (5 + 20 +
    // 10 + 15) * 1.1 = 55 and the second at (55 + 23 + 12 + 15) * 1.1 = 115.5.
    SetWorkshop(WorkshopUpgrade::InterestPerLevel, 0.1f);
    SetWorkshop(WorkshopUpgrade::CrownsLevelBonus, 3);
    const double purse = Saved().currencyData.Crown().ToDouble();
    EventLog log{START_LEVEL, LEVEL_END, WIN_LEVEL, LOSE_LEVEL, WIN_EPISODE};
    NewGame();
    ASSERT_TRUE(Player().WaitFor([&] { return log.Count(WIN_EPISODE) > 0; }));
    Wait(3);

    EXPECT_THAT(log.heard,
                ElementsAre(START_LEVEL, LEVEL_END, WIN_LEVEL, START_LEVEL, LEVEL_END, WIN_LEVEL, WIN_EPISODE));
    // The second level's enemy has 23 health and its brick 12.55, of which a brick pays the whole part.
    EXPECT_NEAR(Run().Money().ToDouble(), ((5 + 20 + 10 + 15) * 1.1 + 23 + 12 + 15) * 1.1, 0.001);
    // Crowns earn no interest and have no starting sum: 33 from the first level and 38 from the
    // second make the 71 that reach the save.
    EXPECT_NEAR(Run().Crown().ToDouble(), 20 + 10 + 3 + 23 + 12 + 3, 0.001);
    EXPECT_NEAR(Saved().currencyData.Crown().ToDouble() - purse, 71, 0.001);
}

TEST_F(LevelFlowTest, ALostRunBanksItsCrowns) {
    Stats(A1_Spear).BaseHealth = 8;
    Stats(E1_Warrior).BaseHealth = 2;
    SetLevels(3, {E1_Warrior, B1_Warrior});
    // Slows the second enemy so that the warrior arrives and falls first, which pays for its 2
    // health before the run is lost.
    Stats(B1_Warrior).MoveSpeed = 0.2f;
    const double purse = Saved().currencyData.Crown().ToDouble();
    EventLog log{WIN_LEVEL, LOSE_LEVEL};
    NewGame();
    ASSERT_TRUE(Player().WaitFor([&] { return !log.heard.empty(); }));
    EXPECT_THAT(log.heard, ElementsAre(LOSE_LEVEL));
    EXPECT_EQ(Run().Money().ToDouble(), 2);
    EXPECT_NEAR(Saved().currencyData.Crown().ToDouble() - purse, 2, 0.001);
    EXPECT_NEAR(Run().Crown().ToDouble(), 2, 0.001) << "The run keeps its crowns until the next new game";
}

TEST_F(LevelFlowTest, ALevelOfTheTestEpisodeNeverEnds) {
    NewGame(0);
    EventLog log{WIN_LEVEL, LOSE_LEVEL, START_LEVEL};
    KillSide(false);
    Wait(4);
    KillSide(true);
    Wait(4);
    EXPECT_THAT(log.heard, IsEmpty());
}

TEST_F(LevelFlowTest, TheSameSeedGivesTheSameBattle) {
    const auto battle = [this](std::uint64_t seed) {
        // The seed has to be in the options before StartPlain begins again with them.
        _options.seed = seed;
        StartPlain();
        SetWorkshop(WorkshopUpgrade::CriticalChance, 0.3f);
        SetWorkshop(WorkshopUpgrade::CriticalFactor, 3);
        SetLevels(1, {E1_Warrior, E4_Axe, E5_Onager, E7_Hammer}, {{.position = {-1, -2}, .baseHealth = 9}});
        NewGame();
        for (const EntityUnitType type : {A1_Spear, A2_Bow, A3_Blade, A4_Wizard, A5_Healer}) Put(type, {0, -3});
        Wait(20);
        std::vector<Vec4> units;
        for (const auto& [id, unit] : Run().EntityPool()) units.emplace_back(unit->GetPosition(), unit->GetHealth());
        return units;
    };
    const auto first = battle(7);
    EXPECT_EQ(battle(7), first);
    // Shows that the seed matters at all; the equality above would also hold for a battle without
    // chance.
    EXPECT_NE(battle(8), first);
}

TEST_F(LevelFlowTest, ADeathAfterTheWinChangesNothingUntilTheNextLevelIsLostForWantOfAllies) {
    NewGame();
    EventLog log{START_LEVEL, LEVEL_END, WIN_LEVEL, LOSE_LEVEL};
    KillSide(false);
    Wait(0.5);
    // The win already stands, so these deaths raise no loss of their own. Level 2 then begins
    // without an ally and is lost for that.
    KillSide(true);
    Wait(8);
    EXPECT_EQ(Run().level, 2);
    EXPECT_THAT(log.heard, ElementsAre(LEVEL_END, WIN_LEVEL, START_LEVEL, LEVEL_END, LOSE_LEVEL));
}

TEST_F(LevelFlowTest, ALevelThatStartsWhileTheLastAllyRevivesGoesOn) {
    NewGame();
    KillSide(false);
    Wait(3);
    // Made before level 2 begins, so the log holds its START_LEVEL. A LEVEL_END would show that
    // the level was given up although its ally was about to revive.
    EventLog log{START_LEVEL, LEVEL_END};
    Run().isForceRevive = true;
    KillSide(true);
    Wait(3);
    EXPECT_THAT(log.heard, ElementsAre(START_LEVEL));
    EXPECT_EQ(Run().AllyCount(), 1);
}

TEST_F(LevelFlowTest, LeavingALevelDropsItsResultItsNextLevelAndItsRevives) {
    for (const EventName leave : {REPLAY, NEW_GAME, MAIN_MENU}) {
        // Three seconds after a win the next level has not yet begun, so both delays leave it
        // pending.
        for (const double seconds : {1.0, 2.5}) {
            SCOPED_TRACE(fmt::format("{} after {} s", EnumName(leave), seconds));
            NewGame();
            KillSide(false);
            Wait(seconds);
            Run().isForceRevive = true;
            // The bow joins after the level has begun, so neither a replay nor a new run brings it.
            Put(A2_Bow, {0, -3});
            KillSide(true);
            EventLog log{WIN_LEVEL, LOSE_LEVEL};
            Raise(leave, 1);
            Wait(4);
            EXPECT_THAT(log.heard, IsEmpty());
            EXPECT_EQ(Run().level, 1);
            EXPECT_EQ(Run().GetAllAllyTypes(),
                      leave == MAIN_MENU ? std::vector<EntityUnitType>{} : std::vector{A1_Spear});
            EXPECT_THAT(Player().Errors(), IsEmpty());
        }
    }
}

TEST_F(LevelFlowTest, TheLevelAfterASkippedOneIsWonWithItsLastEnemyThoughAnotherFellInBetween) {
    MakeDummy(A1_Spear);
    MakeDummy(E1_Warrior);
    SetLevels(3, {E1_Warrior, E1_Warrior});
    NewGame();
    Wait(1);
    DevTools::Cheats::SkipLevel();
    // This death must not be taken from the next level's two enemies, or the first kill there
    // would already end that level.
    Side(false).front()->Dead(true);
    Wait(2.5);
    ASSERT_EQ(Run().level, 2);

    EventLog log{LEVEL_END};
    Side(false).front()->Dead(true);
    Wait(0.5);
    EXPECT_THAT(log.heard, IsEmpty());
    KillSide(false);
    Wait(4);
    EXPECT_EQ(Run().level, 3);
}

TEST_F(LevelFlowTest, TheSurvivorsLineUpAndAReplayBringsThatSquadBack) {
    NewGame();
    for (const EntityUnitType type : {A2_Bow, A3_Blade, A4_Wizard, A1_Spear}) Put(type, {2, 0});
    KillSide(false);
    ASSERT_TRUE(Player().WaitFor([] { return Run().level == 2; }));
    // Offsets from the allies' spawn point: 0.25 apart from left to right, with neighbours in
    // alternate rows 0.56 apart.
    const Vec2 expected[] = {{-0.75f, 0.56f}, {-0.5f, 0}, {-0.25f, 0.56f}, {0, 0}, {0.25f, 0.56f}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Vec2 place = Side(true).at(i)->GetPosition() - Gameplay().PosSpawAlly->Position();
        EXPECT_LT(glm::distance(place, expected[i]), 0.001f) << i;
    }

    // The replay must bring back the squad as it stood when the level began, not the survivors, so
    // this spear is among the five again.
    Side(true).front()->Dead(true);
    Run().SetMoney(40);
    Run().SetCrown(7);
    const auto spearStats = Run().upgradeData.GetUnitAttribute(A1_Spear);
    Raise(REPLAY, 3);
    EXPECT_THAT(Run().GetAllAllyTypes(), ElementsAre(A1_Spear, A2_Bow, A3_Blade, A4_Wizard, A1_Spear));
    EXPECT_EQ(Run().AllyCount(), 5);
    EXPECT_EQ(Run().EnemyCount(), 1);
    EXPECT_EQ(Run().level, 3);
    EXPECT_EQ(Run().Money().ToDouble(), 40);
    EXPECT_EQ(Run().Crown().ToDouble(), 7);
    EXPECT_EQ(Run().upgradeData.GetUnitAttribute(A1_Spear), spearStats);
}

TEST_F(LevelFlowTest, QuittingInTheMiddleOfARunLeavesItsMoneyAt0) {
    /// The run's money each time that it is said to have changed.
    struct MoneyLog : Tracked {
        MoneyLog() { EventDispatcher::Instance().AddListener(MONEY_CHANGE, this, &MoneyLog::Note); }
        // Reads the purse at the moment of the event, so a sum that is set and then corrected
        // would leave two entries.
        void Note(bool) { seen.push_back(Run().Money().ToDouble()); }
        std::vector<double> seen;
    };
    NewGame();
    Run().SetMoney(40);
    MoneyLog log;
    Player().Quit();
    EXPECT_THAT(log.seen, ElementsAre(0));
}

TEST_F(LevelFlowTest, TheOfferChestComesAndGoesInRealSeconds) {
    MakeDummy(A1_Spear);
    MakeDummy(E1_Warrior);
    EventLog log{SHOW_OFFER_BUTTON};
    NewGame();
    const auto secondsToNext = [&] {
        const double start = Player().Elapsed();
        // The count is captured when the wait begins, so an event already heard cannot satisfy it.
        EXPECT_TRUE(Player().WaitFor([&, count = log.heard.size()] { return log.heard.size() > count; }, 600));
        // From the first event on the game runs at double speed. A timer in game time would then
        // take half as long, and the two later checks would fail.
        Time::SetScale(2);
        return Player().Elapsed() - start;
    };
    EXPECT_NEAR(secondsToNext(), 0.6, 0.05);
    EXPECT_NEAR(secondsToNext(), RemoteConfigData::RewardChestDuration(), 0.05);
    EXPECT_NEAR(secondsToNext(), RemoteConfigData::RewardChestInterval(), 0.05);
}

TEST_F(LevelFlowTest, OnlyANewPlayersFirstBattleStartsByItselfWithItsPoolsReady) {
    EXPECT_EQ(Run().level, 0);
    EXPECT_EQ(Run().AllyCount(), 0);
    _session.reset();
    GiveSave("{}");
    Start();
    EXPECT_EQ(Run().level, 1);
    EXPECT_EQ(Run().AllyCount(), 1);
    const SceneObject& pools = ObjectPooling::PoolsEntityController::Instance()->Object();
    EXPECT_EQ(pools.GetAllInChildren<ObjectPooling::EntityPool>().front()->GetSize(), Configs().entityPoolSize);
}

TEST_F(LevelFlowTest, TheViewDrawsBackForALongRowOfAllies) {
    OpenArena();
    for (int i = 0; i < 30; ++i) Put(A1_Spear, {0, -3});
    // The 30 allies are put on one spot until this lines them up, and the second after it gives
    // the view time to draw back.
    Gameplay().MoveAllyToReadyPos();
    Wait(1);
    for (const auto& ally : Side(true)) EXPECT_TRUE(Camera::Main()->VisibleRect().Contains(ally->GetPosition()));
}

}  // namespace
}  // namespace Game
