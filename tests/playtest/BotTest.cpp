/*
 * Lets the playtest bot play the real game and checks what it buys, what it reports and whether it
 * can find a battle. The first two tests share BeginRun, which skips the tutorials and leaves the
 * bot in a run; the last starts from screens the monkey has stirred up.
 */
#include <gmock/gmock.h>

#include "game/core/Core.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/bot/Bot.h"

namespace Playtest {
namespace {

using enum Game::EntityUnitType;
using Game::BehaviourBase;
using testing::ElementsAre;

struct BotTest : Testing::GameTest {
    /// Has the bot begin a run for a player who is past the tutorials.
    void BeginRun() {
        GiveSave(R"({"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true, "isIngameTutorialShowed": true})");
        Start();
        RunBot(Player(), 3);
        // A fatal assertion in a helper leaves only the helper, so the calling test would still go
        // on after a failure here.
        ASSERT_TRUE(Player().IsVisible("GameplayScreen"));
    }

    static std::vector<Game::EntityUnitType> Types() {
        return BehaviourBase::GameData().upgradeData.GetUnlocekedTypes();
    }
};

TEST_F(BotTest, TakesItsFavouriteOnTheWheelAndNeverSpinsForTheFirstType) {
    BeginRun();
    BehaviourBase::GameData().SetMoney(20000);
    ASSERT_TRUE(Play("bot 2 A1_Spear"));
    EXPECT_THAT(Types(), ElementsAre(A1_Spear));

    // The archer is on offer at every first spin.
    ASSERT_TRUE(Play("bot 8 A2_Bow"));
    EXPECT_THAT(Types(), ElementsAre(A1_Spear, A2_Bow));
    EXPECT_FALSE(Play("bot 1 E1_Warrior"));
}

TEST_F(BotTest, GivesUpARunThatCannotGoOnAndReportsIt) {
    BeginRun();
    // With both sides invincible neither can win, so the run ends only if the bot gives it up. The
    // command lasts long enough for that and for the next run to begin.
    BehaviourBase::GameData().isAllyInvincible = true;
    BehaviourBase::GameData().isEnemyInvincible = true;
    const auto answer = Interpreter(Player()).Execute("bot 190");

    ASSERT_EQ(answer->At("runs").Items().size(), 1u) << answer->Text();
    const JsonValue& run = answer->At("runs").Items().front();
    EXPECT_EQ(run.At("episode").AsInt(), 1);
    EXPECT_EQ(run.At("level").AsInt(), 1);
    EXPECT_FALSE(run.At("won").AsBool());
    EXPECT_EQ(run.At("types").Text(), R"(["A1_Spear"])");
    EXPECT_GT(run.At("seconds").AsDouble(), 150);
    // The run never left its first stage, so the list holds one time, equal to that of the whole
    // run.
    EXPECT_EQ(run.At("stageSeconds").Text(), "[" + run.At("seconds").Text() + "]");
    EXPECT_EQ(BehaviourBase::PlayerData().sessionRounds, 2) << "it starts the next";
}

TEST_F(BotTest, FindsItsWayIntoBattleFromWhereverTheMonkeyLeftOff) {
    GiveSave(R"({"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true})");
    // The option itself is the loop counter, so each Start uses the next seed.
    for (_options.seed = 1; _options.seed <= 3; ++_options.seed) {
        Start();
        RunMonkey(Player(), 10);
        const auto isFighting = [&] { return State().At("screens").Items().back().AsString() == "GameplayScreen"; };
        // Plays in small steps and stops as soon as the last screen in the list is the battle, for
        // at most 150 steps.
        for (int tries = 0; tries < 150 && !isFighting(); ++tries) RunBot(Player(), 1);
        EXPECT_TRUE(isFighting()) << "seed " << _options.seed << ": " << State().At("screens").Text();
    }
}

}  // namespace
}  // namespace Playtest
