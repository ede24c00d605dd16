/*
 * Builds a new stat block for an ally or an enemy from one row of the unit table. Both kinds go
 * through one template, so a type has the same base values on either side.
 */
#include "game/core/config/UnitData.h"

#include "game/core/attributes/AllyAttributes.h"
#include "game/core/attributes/EnemyAttributes.h"

namespace Game {
namespace {

// Block's constructor must take these fifteen arguments in this order. Many are plain numbers, so
// two that are swapped would still compile.
template <class Block>
std::shared_ptr<Block> MakeBlock(const UnitData& unit, int unitAmount, int orderUnlock) {
    // UnitData has no fields for these four, so units of all types start with them alike.
    constexpr float kCriticalRate = 0;
    constexpr float kCriticalFactor = 1;
    constexpr float kArmor = 0;
    constexpr float kDefense = 0;
    return std::make_shared<Block>(unitAmount, unit.BasePower, unit.BaseHealth, unit.BaseAttackSpeed, kCriticalRate,
                                   kCriticalFactor, kArmor, kDefense, unit.MoveSpeed, unit.RotateSpeed, unit.Radius,
                                   unit.AttackDistance, unit.ProjectileSpeed, unit.AreaDamageRadius, orderUnlock);
}

}  // namespace

std::shared_ptr<AllyAttributes> UnitData::GetAllyAttribute(int unitAmount, int orderUnlock) const {
    return MakeBlock<AllyAttributes>(*this, unitAmount, orderUnlock);
}

std::shared_ptr<EnemyAttributes> UnitData::GetEnemyAttribute(int unitAmount, int orderUnlock) const {
    return MakeBlock<EnemyAttributes>(*this, unitAmount, orderUnlock);
}

}  // namespace Game
