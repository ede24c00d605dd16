#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "game/core/config/CardData.h"
#include "game/core/config/LookupCache.h"

namespace Game {

/// The cards, their levels, prices and frames.
struct CardConfigs {
    const std::vector<CardData>& CardDatas() const { return _cardDatas; }
    /// Throws `std::out_of_range` for a card that is not listed.
    const CardData& GetCardData(CardEnum card) const;
    /// Null for a card that is not listed.
    const CardData* FindCardData(CardEnum card) const;

    int MaxLevel() const { return static_cast<int>(_amountPerLevels.size()); }
    /// The copies that take a card from this level to the next; 0 when there is no such step.
    int GetCardAmountLevel(int level) const;
    /// The copies that it took to reach this level.
    int GetTotalUnlocked(int level) const;
    /// The copies from this level to the last.
    int GetTotalToMax(int level) const { return MaxCardUnlockCount() - GetTotalUnlocked(level); }
    int MaxCardUnlockCount() const { return GetTotalUnlocked(MaxLevel()); }
    /// In diamonds.
    int GetUnlockSlotCost(int slot) const;

    const Sprite& GetCardSpriteByLevel(int levelIndex) const { return WrappedAt(_cardByLevels, levelIndex); }
    const Color& GetCardColorByLevel(int levelIndex) const { return WrappedAt(_cardColorByLevels, levelIndex); }
    const Sprite& CardBackSprite() const { return _cardBackSprite; }

    std::vector<CardData> _cardDatas;
    LookupCache<CardEnum> _cardDataDict;
    std::vector<int> _amountPerLevels;
    /// The most slots that can be opened.
    int maxActiveCards = 19;
    /// Diamonds for one card, and for a draw of `gachaAmount`.
    int cardUnlockCost = 20;
    int cardGachaCost = 180;
    int gachaAmount = 10;
    std::vector<Sprite> _cardByLevels;
    std::vector<Color> _cardColorByLevels;
    Sprite _cardBackSprite;
};

}  // namespace Game
