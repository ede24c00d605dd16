/*
 * Computes the values and prices of the stats sold in battle as powers of the level and the unlock
 * order. At level 0 the growth factor is 1, so the base value comes through unchanged.
 */
#include "game/core/attributes/Attribute.h"

#include <cmath>

#include "engine/base/Math.h"

namespace Game {
namespace {

float Raised(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}

}  // namespace

float Attribute::GrownValue(float growth) const {
    return baseValue * Raised(growth, level);
}

float Attribute::OrderStrength() const {
    return Raised(10, orderUnlock);
}

// Power at level 2 and unlock order 1 costs 1.48 * 1.48 * 4 * 25 = 219.04, cut to 219.
int Attribute::Price(float firstPrice, float growth) const {
    return TruncateToInt(Raised(growth, level) * firstPrice * Raised(25, orderUnlock));
}

// Ignores the base value and the multiplier: level 0 already means one unit.
float UnitAmount::GetValue() const {
    return static_cast<float>(level + 1);
}

int UnitAmount::GetPrice() const {
    return Price(3, 1.4f);
}

float Power::GetValue() const {
    return multiplier * (GrownValue(1.22f) * OrderStrength());
}

int Power::GetPrice() const {
    return Price(4, 1.48f);
}

float MaxHealth::GetValue() const {
    return multiplier * (GrownValue(1.18f) * OrderStrength());
}

int MaxHealth::GetPrice() const {
    return Price(5, 1.48f);
}

// Leaves out the unlock order, so a later type hits harder but does not attack faster for it.
float AttackSpeed::GetValue() const {
    return multiplier * GrownValue(1.05f);
}

int AttackSpeed::GetPrice() const {
    return Price(6, 1.62f);
}

}  // namespace Game
