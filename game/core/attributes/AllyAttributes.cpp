/*
 * Works out an allied unit's battle figures by putting the current run's cards on top of each
 * stat's own value, which already includes any level and workshop multiplier. Nothing is cached,
 * so a new card or upgrade counts from the next call.
 */
#include "game/core/attributes/AllyAttributes.h"

#include <cmath>

#include "engine/scene/Application.h"
#include "game/core/run/CardModifierData.h"

namespace Game {

float AllyAttributes::GetPower() const {
    const float roll = App().GetRandom().Range(0.0f, 100.0f);
    // The card counts twice: it adds its own value, and it raises the rate by that share.
    const float chance = std::abs(Card().GetBonus(CardEnum::CriticalChance)) + GetCriticalRate();
    // With a card bonus of 0.1 and a workshop rate of 0.2 the chance is 0.1 + 0.22 = 0.32, so a
    // roll of up to 32 is critical.
    const float factor = roll <= chance * 100 ? GetCriticalFactor() : 1;
    return power.GetValue() * factor * Card().GetFactor(CardEnum::Power);
}

float AllyAttributes::GetMaxHealth() const {
    return maxHealth.GetValue() * Card().GetFactor(CardEnum::Health);
}

float AllyAttributes::GetAttackSpeed() const {
    return atkspeed.GetValue() * Card().GetFactor(CardEnum::AttackSpeed);
}

float AllyAttributes::GetCriticalRate() const {
    const float rate = criticalRate.GetValue();
    return rate + Card().GetBonus(CardEnum::CriticalChance) * rate;
}

float AllyAttributes::GetArmor() const {
    return armor.GetValue() * Card().GetFactor(CardEnum::Shield);
}

float AllyAttributes::GetDefense() const {
    const float share = defense.GetValue();
    return Card().GetBonus(CardEnum::ExtraDefense) * share + share;
}

// The card stretches the body's radius too, since it multiplies the whole distance from the
// centre.
float AllyAttributes::GetAttackRange() const {
    return Card().GetFactor(CardEnum::Range) * (radius.GetValue() + attackDistance.GetValue());
}

}  // namespace Game
