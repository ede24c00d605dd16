/*
 * Applies the invincibility switch to an enemy's damage and pays for its death.
 */
#include "game/battle/entities/Enemy.h"

#include "game/core/Core.h"

namespace Game {

void Enemy::TakeDamage(float damage, bool playAudio) {
    Entity::TakeDamage(BehaviourBase::GameData().isEnemyInvincible ? 0 : damage, playAudio);
}

void Enemy::Dead(bool hasEffect) {
    // A second call finds it dead already, so the reward is paid once.
    if (!IsAlive()) return;
    const float reward = MaxHealth();
    Entity::Dead(hasEffect);
    BehaviourBase::GameData().AddCash(reward, false, false);
    BehaviourBase::GameData().AddCrown(reward, false);
}

}  // namespace Game
