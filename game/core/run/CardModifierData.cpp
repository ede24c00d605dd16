/*
 * Init caches each active card's value at its saved level, and the getters read only that map, so
 * a card missing from it counts as not worn.
 */
#include "game/core/run/CardModifierData.h"

#include <cmath>

#include "engine/base/Text.h"
#include "game/core/Core.h"

namespace Game {

void CardModifierData::Init() {
    const CardsSaveData& cards = BehaviourBase::PlayerData().cardsSaveData;
    for (const CardEnum card : cards.acitveCards) {
        const float value =
            BehaviourBase::Configs().cardConfigs.GetCardData(card).GetStatValue(cards.GetCardLevel(card));
        // An existing entry is not overwritten: a repeated card throws, as does a second Init
        // while its cards are still in the map.
        if (!cardValues.try_emplace(card, value).second) throw std::logic_error(ToText(card) + " is worn twice");
    }
}

float CardModifierData::GetCardModifierValue(CardEnum card) const {
    const auto found = cardValues.find(card);
    return found == cardValues.end() ? kNotWorn : found->second;
}

// A stored -0.2 gives 0.2 here but stays -0.2 in GetBonus; an unworn card gives the magnitude of
// kNotWorn.
float CardModifierData::GetFactor(CardEnum card) const {
    return std::abs(GetCardModifierValue(card));
}

float CardModifierData::GetBonus(CardEnum card) const {
    const float value = GetCardModifierValue(card);
    return value == kNotWorn ? 0 : value;
}

}  // namespace Game
