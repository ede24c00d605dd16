/*
 * Builds a stat block from the plain numbers of one unit, and gives the getters their way to the
 * current run's cards.
 */
#include "game/core/attributes/BaseAttributes.h"

#include "game/core/BehaviourBase.h"
#include "game/core/run/GameData.h"

namespace Game {

// Every stat gets the same unlock order, but it matters only to those that use `OrderStrength` or
// `Price`. The unit amount is stored as a base value, which `UnitAmount::GetValue` does not read.
BaseAttributes::BaseAttributes(int _unitAmount, float _power, float _health, float _atkSpeed, float _criticalRate,
                               float _criticalFactor, float _armor, float _Def, float _moveSpeed, float _rotate,
                               float _radius, float _attackDistance, float _projectileSpeed, float _areaDamageRadius,
                               int orderUnlock)
    : unitAmount(orderUnlock, static_cast<float>(_unitAmount)),
      power(orderUnlock, _power),
      maxHealth(orderUnlock, _health),
      atkspeed(orderUnlock, _atkSpeed),
      criticalRate(orderUnlock, _criticalRate),
      criticalFactor(orderUnlock, _criticalFactor),
      armor(orderUnlock, _armor),
      defense(orderUnlock, _Def),
      moveSpeed(orderUnlock, _moveSpeed),
      rotateSpeed(orderUnlock, _rotate),
      radius(orderUnlock, _radius),
      attackDistance(orderUnlock, _attackDistance),
      projectileSpeed(orderUnlock, _projectileSpeed),
      areaDamageRadius(orderUnlock, _areaDamageRadius) {}

// Looked up anew at each call, so that no block holds on to the cards of an earlier run.
const CardModifierData& BaseAttributes::Card() {
    return BehaviourBase::GameData().cardModifierData;
}

}  // namespace Game
