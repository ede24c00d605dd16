#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/Enums.h"

namespace Game {

/// One card that the player owns.
struct CardInventorySaveData {
    int level = 0;
    /// Spare copies; enough of them make a level.
    int amountLevel = 1;
    CardEnum cardID = CardEnum::None;
};

/// The player's cards and slots.
struct CardsSaveData {
    /// Adds a copy. `levelUpAmount` copies make the next level, but the very first copy never does.
    void UnlockCard(CardEnum card, int levelUpAmount);
    bool IsCardUnlocked(CardEnum card) const { return cardUnlocked.contains(card); }
    /// Both are 0 for a card that is not owned.
    int GetCardLevel(CardEnum card) const;
    int GetCardAmountLevel(CardEnum card) const;

    /// Puts the card on or takes it off.
    void SetSelectCard(CardEnum card, bool isSelected);
    bool IsActiveCard(CardEnum card) const;
    int GetActiveCardCount() const { return static_cast<int>(acitveCards.size()); }
    bool CanAddActiveCard() const { return GetActiveCardCount() < openedSlot; }

    int openedSlot = 1;
    OrderedMap<CardEnum, CardInventorySaveData> cardUnlocked;
    /// The worn cards, slot by slot.
    std::vector<CardEnum> acitveCards;
};

}  // namespace Game
