/*
 * Keeps all stats of a unit as `Attribute` objects and reads them through virtual getters, so that
 * callers need not know the unit's side. The getters here skip levels and multipliers, except for
 * the unit amount and the prices, which follow the level. Derived blocks override the getters and
 * leave the storage as it is.
 */
#pragma once

#include "game/core/attributes/Attribute.h"

namespace Game {

class CardModifierData;

/// A unit's stat block. Here the getters give the unit table's bare values; `AllyAttributes` and `EnemyAttributes` add
/// what each side gets on top.
class BaseAttributes {
public:
    // Thirteen floats stand in a row, so the compiler does not notice two that are swapped. Keep
    // the order in step with the callers.
    BaseAttributes(int _unitAmount, float _power, float _health, float _atkSpeed, float _criticalRate,
                   float _criticalFactor, float _armor, float _Def, float _moveSpeed, float _rotate, float _radius,
                   float _attackDistance, float _projectileSpeed, float _areaDamageRadius, int orderUnlock);
    // Virtual because blocks are handled through pointers to this base.
    virtual ~BaseAttributes() = default;

    // Reads the level even here, as the level is all that a unit amount is made of: level 0 gives
    // 1.
    virtual float GetUnitAmount() const { return unitAmount.GetValue(); }
    virtual int GetUnitPrice() const { return unitAmount.GetPrice(); }
    // Upgrading the stat changes its price but not this value; only an override that calls
    // `GetValue` shows the level.
    virtual float GetPower() const { return power.GetBaseValue(); }
    virtual int GetPowerPrice() const { return power.GetPrice(); }
    virtual float GetMaxHealth() const { return maxHealth.GetBaseValue(); }
    virtual int GetMaxHealthPrice() const { return maxHealth.GetPrice(); }
    virtual float GetAttackSpeed() const { return atkspeed.GetBaseValue(); }
    virtual int GetAttackSpeedPrice() const { return atkspeed.GetPrice(); }
    virtual float GetCriticalRate() const { return criticalRate.GetBaseValue(); }
    virtual float GetCriticalFactor() const { return criticalFactor.GetBaseValue(); }
    virtual float GetArmor() const { return armor.GetBaseValue(); }
    virtual float GetDefense() const { return defense.GetBaseValue(); }
    virtual float GetMoveSpeed() const { return moveSpeed.GetBaseValue(); }
    virtual float GetRotateSpeed() const { return rotateSpeed.GetBaseValue(); }
    virtual float GetRadius() const { return radius.GetBaseValue(); }
    /// Measured from the body's centre.
    virtual float GetAttackRange() const { return attackDistance.GetBaseValue() + radius.GetBaseValue(); }
    virtual float GetProjectileSpeed() const { return projectileSpeed.GetBaseValue(); }
    virtual float GetAreaDamageRadius() const { return areaDamageRadius.GetBaseValue(); }

    /// The cards of the current run.
    static const CardModifierData& Card();

    // The stats are public because `UpgradeData` raises their levels and sets their multipliers
    // directly.
    UnitAmount unitAmount;
    Power power;
    MaxHealth maxHealth;
    AttackSpeed atkspeed;
    // This stat, `armor` and `defense` return their bare multiplier from `GetValue`, and that is 1
    // until it is set. An allied block therefore needs its workshop values before it is used.
    CriticalRate criticalRate;
    CriticalFactor criticalFactor;
    Armor armor;
    Defense defense;
    MoveSpeed moveSpeed;
    RotateSpeed rotateSpeed;
    Radius radius;
    AttackDistance attackDistance;
    ProjectileSpeed projectileSpeed;
    AreaDamageRadius areaDamageRadius;
};

}  // namespace Game
