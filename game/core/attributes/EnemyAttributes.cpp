/*
 * Scales an enemy's power and health to the run's present episode and level at each call, so the
 * same block gives higher figures as the run goes on.
 */
#include "game/core/attributes/EnemyAttributes.h"

#include "game/core/Core.h"

namespace Game {
namespace {

// The run counts episodes and levels from 1, the formula from 0.
float ForCurrentLevel(const Attribute& attribute) {
    const GameData& run = BehaviourBase::GameData();
    return GameConfigs::GetEnemyLevelStat(run.episode - 1, run.level - 1, attribute.GetBaseValue());
}

}  // namespace

float EnemyAttributes::GetPower() const {
    return ForCurrentLevel(power);
}

float EnemyAttributes::GetMaxHealth() const {
    return ForCurrentLevel(maxHealth);
}

}  // namespace Game
