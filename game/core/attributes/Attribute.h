#pragma once

#include "game/core/Prelude.h"

namespace Game {

/// One stat of a unit type in a run: the unit table's base value, the workshop's multiplier and the level bought in
/// battle. Each type unlocked before this one makes it ten times as strong at twenty-five times the price.
class Attribute {
public:
    Attribute(int order, float value) : orderUnlock(order), baseValue(value) {}
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
    virtual ~Attribute() = default;

    virtual void Upgrade() { ++level; }
    virtual float GetValue() const { return baseValue * multiplier; }
    /// The money that the next level costs; it stops at the largest int.
    virtual int GetPrice() const { return 0; }

    int Level() const { return level; }
    float GetBaseValue() const { return baseValue; }
    void SetMultiplier(float value) { multiplier = value; }

protected:
    /// The base value after growing by this factor at each level.
    float GrownValue(float growth) const;
    /// What the unlock order multiplies power and health by.
    float OrderStrength() const;
    int Price(float firstPrice, float growth) const;

    int level = 0;
    int orderUnlock;
    float baseValue;
    float multiplier = 1;
};

// The four stats that are sold in battle.

/// How many units of the type were bought.
struct UnitAmount : Attribute {
    using Attribute::Attribute;
    float GetValue() const override;
    int GetPrice() const override;
};

/// Damage for each hit.
struct Power : Attribute {
    using Attribute::Attribute;
    float GetValue() const override;
    int GetPrice() const override;
};

struct MaxHealth : Attribute {
    using Attribute::Attribute;
    float GetValue() const override;
    int GetPrice() const override;
};

/// Attacks a second.
struct AttackSpeed : Attribute {
    using Attribute::Attribute;
    float GetValue() const override;
    int GetPrice() const override;
};

/// A stat that no unit has of its own, so that the workshop's value is all of it.
struct WorkshopAttribute : Attribute {
    using Attribute::Attribute;
    float GetValue() const override { return multiplier; }
};

/// From 0 to 1: how often a hit is critical.
using CriticalRate = WorkshopAttribute;
/// Taken off each hit.
using Armor = WorkshopAttribute;
/// The share of each hit that is turned away.
using Defense = WorkshopAttribute;

using CriticalFactor = Attribute;
using MoveSpeed = Attribute;
using RotateSpeed = Attribute;
using Radius = Attribute;
/// Measured from the body's edge.
using AttackDistance = Attribute;
using ProjectileSpeed = Attribute;
using AreaDamageRadius = Attribute;

}  // namespace Game
