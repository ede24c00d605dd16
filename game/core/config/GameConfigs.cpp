/*
 * Answers questions about the game's tables and holds the formulas for prices, rewards and enemy
 * strength. Episodes and levels come in counted from 1 and are turned into indices here, while
 * `GetEnemyLevelStat` expects indices already. The squad's limit also draws on the player's
 * workshop and cards.
 */
#include "game/core/config/GameConfigs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/Core.h"

namespace Game {

int GameConfigs::MaxAllyUnit() const {
    const int bought = BehaviourBase::PlayerData().workShopDatas.GetWorkshopUpgradeLevel(WorkshopUpgrade::MaxUnit);
    const float cardValue = BehaviourBase::Data().GetCardValue(CardEnum::MaxUnit);
    // Only prices and rewards read an endless value as the largest int; here it reads as the lowest, so adds nothing.
    const int fromCard = cardValue == std::numeric_limits<float>::infinity() ? 0 : TruncateToInt(cardValue);
    // Added in 64 bits, so that a huge card value cannot overflow before the cap below.
    const std::int64_t total = std::int64_t{_maxAllyUnit} + bought + std::max(0, fromCard);
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

const EpisodeData& GameConfigs::GetEpisodeData(int episode) const {
    return episode < 1 ? _testUnitEpisode : WrappedAt(_episodeConfigs, episode - 1);
}

const Template<>& GameConfigs::GetLevelPrefab(int episode, int level, LevelDataStruct& levelDataStruct) const {
    // Widened first, so that taking 1 from the lowest int does not overflow. The copy must be
    // filled before the next line reads its preset from it.
    levelDataStruct = WrappedAt(GetEpisodeData(episode).LevelDatas, std::int64_t{level} - 1);
    return GetLevelPreset(levelDataStruct);
}

const Template<>& GameConfigs::GetLevelPreset(const LevelDataStruct& levelDataStruct) const {
    // Throws `std::out_of_range` when the index has no template, for instance before the scene has
    // set them.
    return _levelPresets.at(levelDataStruct.presetID);
}

const UnitData* GameConfigs::GetUnitData(EntityUnitType unitId) const {
    return _unitDataDict.Find(_unitDatas, &UnitData::UnitId, unitId);
}

const WorkshopUpgradeData* GameConfigs::GetWorkshopUpgradeData(WorkshopUpgrade upgrade) const {
    return _workshopUpgradeDict.Find(_workshopUpgradeDatas, &WorkshopUpgradeData::WorkshopUpgrade, upgrade);
}

// One unlocked type gives 2500, two give 25000. With none the power is 0.1, which is cut to 0, so
// the spin is free.
int GameConfigs::GetPriceUnlockNewUnit(int currentUnlocked) {
    constexpr double kFirstPrice = 2500;
    const int factor = TruncateToInt(std::pow(10.0f, static_cast<float>(currentUnlocked) - 1));
    // The first price is a double, so the product can pass the largest int before it is cut.
    return TruncateToInt(factor * kFirstPrice);
}

int GameConfigs::GetIngameRewardAmount(float enemyHealthTotal) {
    constexpr int kSmallestReward = 10;
    // A health total of 2 would give 8 and is raised to 10; a total of 30 gives 120.
    return std::max(kSmallestReward, TruncateToInt(4 * enemyHealthTotal));
}

float GameConfigs::GetEnemyLevelStat(int episodeIndex, int levelIndex, float baseStat) {
    const auto level = static_cast<float>(levelIndex);
    // A base of 10 at episode index 1 and level index 2 gives 12.1 + 1 + 2 = 15.1. The test
    // episode's index is below 0 and adds nothing.
    return std::pow(1.1f, level) * baseStat + static_cast<float>(std::max(0, episodeIndex)) + level;
}

float GameConfigs::GetEpisodeGrowthFactor(int episode) {
    // Grows by 0.8 an episode from 1: episode 3 shows 2.6.
    return (static_cast<float>(episode) - 1) * 0.8f + 1;
}

}  // namespace Game
