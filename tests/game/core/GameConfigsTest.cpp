/*
 * Checks the arithmetic of the game's settings: costs, rewards, the repeating of episodes and
 * levels, card copies and the size of the squad. The formula tests need no launch and call the
 * functions directly. The others run on CoreTest, though some build small configs of their own so
 * that the expected numbers do not depend on the shipped data.
 */
#include <climits>

#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

using GameConfigsTest = CoreTest;

TEST(CostFormulaTest, FollowsItsOption) {
    const auto cost = [](PolynomialOption option, int level) {
        return PolynomialData{10, 3, 2, option}.GetCost(level);
    };
    // The level is scaled and raised to the power before the base is added: (3 * 4)^2 = 144. The
    // Expo option ignores the level and gives 10 * 3^2 = 90, and an unknown option costs 0.
    EXPECT_FLOAT_EQ(cost(PolynomialOption::BaseLevel, 4), 10 + 144);
    EXPECT_FLOAT_EQ(cost(PolynomialOption::BaseLevelSumLevel, 4), 10 + 19 * 4);
    EXPECT_FLOAT_EQ(cost(PolynomialOption::BaseLevelExpo, 0), 90);
    EXPECT_FLOAT_EQ(cost(PolynomialOption::BaseLevelExpo, 50), 90);
    EXPECT_EQ(cost(PolynomialOption{7}, 4), 0);

    EXPECT_FLOAT_EQ(GameConfigs::GetEnemyLevelStat(-1, 0, 50), 50);
    EXPECT_FLOAT_EQ(GameConfigs::GetEnemyLevelStat(2, 3, 50), 71.55f);
    EXPECT_FLOAT_EQ(GameConfigs::GetEpisodeGrowthFactor(3), 2.6f);
}

TEST(CostFormulaTest, PricesAndRewardsStopAtTheLargestInt) {
    // From the first unlock on, the price grows tenfold. The seventh would be 2,500,000,000, which
    // is more than an int holds, so it stops at INT_MAX.
    const std::pair<int, int> prices[] = {{0, 0},           {1, 2500},    {2, 25'000},
                                          {6, 250'000'000}, {7, INT_MAX}, {60, INT_MAX}};
    for (const auto& [unlocked, price] : prices) EXPECT_EQ(GameConfigs::GetPriceUnlockNewUnit(unlocked), price);

    const std::pair<float, int> rewards[] = {{2.4f, 10}, {100.2f, 400}, {1e20f, INT_MAX}, {INFINITY, INT_MAX}};
    for (const auto& [health, reward] : rewards) EXPECT_EQ(GameConfigs::GetIngameRewardAmount(health), reward);

    const WorkshopUpgradeData steep{.CostPolynomailData = {1.9f, 1000, 30}};
    // The fraction of 1.9 is cut off, not rounded.
    EXPECT_EQ(steep.GetCost(0), 1);
    EXPECT_EQ(steep.GetCost(100), INT_MAX);
}

TEST_F(GameConfigsTest, EpisodesAndLevelsRepeat) {
    GameConfigs configs;
    configs._episodeConfigs.resize(5);
    // Episodes count from 1, and 0 or less means the test episode. INT_MIN is among them because
    // subtracting 1 from it would overflow.
    for (const int episode : {0, -3, INT_MIN}) EXPECT_EQ(&configs.GetEpisodeData(episode), &configs._testUnitEpisode);
    EXPECT_EQ(&configs.GetEpisodeData(6), &configs._episodeConfigs[0]);
    EXPECT_EQ(&configs.GetEpisodeData(10), &configs._episodeConfigs[4]);

    configs._levelPresets.resize(3);
    configs._episodeConfigs[1].LevelDatas = {{2}, {0}, {1}};
    // Episode 7 of 5 is the second one, at index 1. Its three entries name the presets 2, 0 and 1,
    // so level 3 gets preset 1, and level 4 starts over with preset 2.
    for (const auto& [level, preset] : {std::pair{1, 2}, {3, 1}, {4, 2}}) {
        LevelDataStruct entry;
        EXPECT_EQ(&configs.GetLevelPrefab(7, level, entry), &configs._levelPresets[preset]);
        EXPECT_EQ(entry.presetID, preset);
    }
}

TEST_F(GameConfigsTest, CountsTheCopiesOfCardLevels) {
    CardConfigs cards{._cardDatas = {{.Card = CardEnum::Cash}}, ._amountPerLevels = {2, 3, 5}};
    // The columns are level, needed, collected and left. At level 2, 2 + 3 = 5 copies are used and
    // the last step needs 5 more. Levels outside the table need nothing.
    const std::array<int, 4> cases[] = {{-1, 0, 0, 10}, {0, 2, 0, 10}, {2, 5, 5, 5}, {3, 0, 10, 0}, {9, 0, 10, 0}};
    for (const auto& [level, needed, collected, left] : cases) {
        EXPECT_EQ(cards.GetCardAmountLevel(level), needed);
        EXPECT_EQ(cards.GetTotalUnlocked(level), collected);
        EXPECT_EQ(cards.GetTotalToMax(level), left);
    }
    EXPECT_EQ(cards.GetUnlockSlotCost(3), 150);
    EXPECT_THROW(cards.GetCardData(CardEnum::Power), std::out_of_range);
    cards._cardDatas.push_back({.Card = CardEnum::Cash});
    EXPECT_THROW(cards.GetCardData(CardEnum::Cash), std::invalid_argument);
}

TEST_F(GameConfigsTest, TheSquadGrowsWithTheWorkshopLevelAndTheCard) {
    Configs()._maxAllyUnit = 20;
    SetWorkshop(WorkshopUpgrade::MaxUnit, 50);
    // The workshop adds its level of 2, not the value of 50.
    EXPECT_EQ(Configs().MaxAllyUnit(), 22);
    Wear(CardEnum::MaxUnit, 3.7f);
    Raise(EventName::NEW_GAME, 1);
    // The card adds its value without the fraction: 22 + 3.
    EXPECT_EQ(Configs().MaxAllyUnit(), 25);

    // An infinite value is left out, while a finite one that is too large stops at INT_MAX.
    const std::pair<float, int> endless[] = {{INFINITY, 22}, {3e9f, INT_MAX}};
    for (const auto& [value, units] : endless) {
        Wear(CardEnum::MaxUnit, value);
        Raise(EventName::NEW_GAME, 1);
        EXPECT_EQ(Configs().MaxAllyUnit(), units) << value;
    }
}

}  // namespace
}  // namespace Testing
