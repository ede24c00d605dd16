#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "game/core/Enums.h"
#include "game/core/config/PolynomialData.h"

namespace Game {

/// One kind of card.
struct CardData {
    float GetStatValue(int level) const { return ValuePolynomialData.GetPlusValue(level); }

    CardEnum Card = CardEnum::None;
    std::string Title;
    /// {0} stands for the shown value.
    std::string Description;
    CardRarity Rarity = CardRarity::Common;
    PolynomialData ValuePolynomialData;
    int ValueFraction = 0;
    Engine::Sprite Sprite;
    /// The screens show the value times this: 100 for a percentage.
    float displayValueMultiplier = 1;
};

}  // namespace Game
