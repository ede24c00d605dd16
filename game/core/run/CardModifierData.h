#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/Enums.h"

namespace Game {

/// The values of the cards that were worn when the run began.
class CardModifierData {
public:
    static constexpr float kNotWorn = -1;

    /// Takes the worn cards and their levels from the player's data. Once for each run.
    void Init();

    /// `kNotWorn` for a card that is not worn.
    float GetCardModifierValue(CardEnum card) const;
    /// The value of a card that multiplies: 1 when it is not worn.
    float GetFactor(CardEnum card) const;
    /// The value of a card that adds: 0 when it is not worn.
    float GetBonus(CardEnum card) const;

    OrderedMap<CardEnum, float> cardValues;
};

}  // namespace Game
