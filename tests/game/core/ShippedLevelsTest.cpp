/*
 * Checks the level data that the game itself loads, not a test's own. One test adds up what an
 * episode's bricks and enemies pay and compares the growth with the factor shown to the player;
 * the other walks through all levels and checks the placing of enemies and the bosses. Nothing is
 * simulated.
 */
#include "game/core/GameAssets.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Game;

struct ShippedLevelsTest : EngineTest {
    const std::vector<BrickPlacement>& BricksOf(const LevelDataStruct& level) const {
        return configs.levelLayouts[level.presetID].bricks;
    }

    /// What clearing that many of an episode's levels pays, before any bonus.
    double Pay(int episode, int levelCount) const {
        double pay = 0;
        // The episode number starts at 1 but GetEnemyLevelStat counts from 0, so the first level
        // of episode 2 is asked for as (1, 0).
        for (int index = 0; index < levelCount; ++index) {
            const LevelDataStruct& level = configs.GetEpisodeData(episode).LevelDatas.at(index);
            const auto add = [&](float health) { pay += GameConfigs::GetEnemyLevelStat(episode - 1, index, health); };
            for (const BrickPlacement& brick : BricksOf(level)) add(brick.baseHealth);
            for (const EntityUnitType type : level.enemies) add(configs.GetUnitData(type)->BaseHealth);
        }
        return pay;
    }

    const GameConfigs& configs = GameAssets::Get().configs;
};

TEST_F(ShippedLevelsTest, EachEpisodePaysAboutTheFactorThatTheBattlePageShows) {
    // Episode 1 sets the number of levels for all, so that equal stretches are compared; an
    // episode with fewer levels would make `at` throw.
    const int levelCount = configs.GetEpisodeData(1).GetLevelCount();
    for (int episode = 2; episode <= configs.GetEpisodeCount(); ++episode) {
        const double factor = GameConfigs::GetEpisodeGrowthFactor(episode);
        // The tolerance is relative: a factor of 10 accepts 8.5 to 11.5.
        EXPECT_NEAR(Pay(episode, levelCount) / Pay(1, levelCount), factor, 0.15 * factor) << "episode " << episode;
    }
}

TEST_F(ShippedLevelsTest, NoEnemyStartsInsideABrickAndEveryTenthLevelHasABoss) {
    for (int episode = 1; episode <= configs.GetEpisodeCount(); ++episode) {
        int number = 0;
        for (const LevelDataStruct& level : configs.GetEpisodeData(episode).LevelDatas) {
            SCOPED_TRACE(fmt::format("episode {}, level {}", episode, ++number));
            // Relies on the enum listing the bosses from B1_Warrior on, after all other units.
            const auto isBoss = [](EntityUnitType type) { return type >= EntityUnitType::B1_Warrior; };
            EXPECT_TRUE(number % 10 != 0 || std::ranges::any_of(level.enemies, isBoss));

            for (std::size_t i = 0; i < level.enemies.size(); ++i) {
                for (const BrickPlacement& brick : BricksOf(level)) {
                    // Distance from a point to a box: with half a width of 1 and an offset of (3,
                    // 0.5) this is (2, -0.5), which is clamped to (2, 0) and has length 2. A
                    // centre inside the brick gives 0.
                    const Vec2 outside = glm::abs(level.enemiesLocalPositions[i] - brick.position) - brick.Width() / 2;
                    EXPECT_GE(glm::length(glm::max(outside, 0.0f)), configs.GetUnitData(level.enemies[i])->Radius);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing
