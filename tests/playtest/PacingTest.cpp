// Holds the shipped data to the early rows of docs/pacing.md. tools/pacing measures them all.

#include <gmock/gmock.h>

#include "game/core/Core.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Bot.h"

namespace Playtest {
namespace {

using Game::BehaviourBase;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A new player, with the parameter as the seed.
struct PacingTest : Testing::GameTest, testing::WithParamInterface<int> {
    PacingTest() {
        _options.seed = GetParam();
        Launch();
        Player().WaitUntil("_loadingCanvasGroup");
        Player().WaitFor([this] { return !Player().IsVisible("_loadingCanvasGroup"); });
    }

    static int Stage() { return BehaviourBase::GameData().level; }
};

TEST_P(PacingTest, APlayerWhoTapsNothingWinsTheFirstStageAndSoonLoses) {
    EXPECT_EQ(State().At("crowns").AsDouble(), 0) << "nothing happens behind the loading screen";
    ASSERT_TRUE(Player().WaitFor([] { return BehaviourBase::GameData().AllyCount() == 0; }, 240));
    EXPECT_THAT(Stage(), AllOf(Ge(2), Le(6)));
}

TEST_P(PacingTest, TheFirstRunsAreShortAndLeadToASecondType) {
    ASSERT_TRUE(Play("until _handTransform 8 \n bot 2"));
    EXPECT_TRUE(BehaviourBase::PlayerData().isIngameTutorialShowed) << "the first purchase";
    EXPECT_EQ(Stage(), 1);

    std::vector<RunRecord> runs;
    const auto hasSecondType = [] { return BehaviourBase::GameData().upgradeData.GetUnlockedUnitCount() > 1; };
    while (!hasSecondType() && runs.size() < 3 && Player().Elapsed() < 1200) {
        for (const RunRecord& run : RunBot(Player(), 5)) runs.push_back(run);
    }
    EXPECT_TRUE(hasSecondType()) << "by the third run";

    ASSERT_FALSE(runs.empty());
    EXPECT_THAT(runs.front().seconds, AllOf(Ge(120), Le(300)));
    EXPECT_THAT(runs.front().level, AllOf(Ge(6), Le(14)));
    for (const RunRecord& run : runs) {
        // The stage that ends a run can be over at the first blow.
        const std::vector won(run.stageSeconds.begin(), run.stageSeconds.end() - 1);
        EXPECT_THAT(won, testing::Each(AllOf(Ge(8), Le(60))));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PacingTest, testing::Values(1, 2));

}  // namespace
}  // namespace Playtest
