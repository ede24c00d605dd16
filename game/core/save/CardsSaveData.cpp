/*
 * Keeps the player's cards: copies build up into levels, and a separate list holds the worn ones.
 */
#include "game/core/save/CardsSaveData.h"

#include <algorithm>

namespace Game {

// With a `levelUpAmount` of 3, the first copy gives level 0 and a count of 1, the second a count
// of 2, and the third level 1 and a count of 0.
void CardsSaveData::UnlockCard(CardEnum card, int levelUpAmount) {
    const auto [entry, isFirstCopy] = cardUnlocked.try_emplace(card, CardInventorySaveData{.cardID = card});
    if (isFirstCopy) return;
    CardInventorySaveData& owned = entry->second;
    if (++owned.amountLevel >= levelUpAmount) {
        owned.amountLevel = 0;
        ++owned.level;
    }
}

int CardsSaveData::GetCardLevel(CardEnum card) const {
    return IsCardUnlocked(card) ? cardUnlocked.at(card).level : 0;
}

int CardsSaveData::GetCardAmountLevel(CardEnum card) const {
    return IsCardUnlocked(card) ? cardUnlocked.at(card).amountLevel : 0;
}

// Does not check for a free slot; `CanAddActiveCard` tells that beforehand.
void CardsSaveData::SetSelectCard(CardEnum card, bool isSelected) {
    if (!isSelected) {
        std::erase(acitveCards, card);
    } else if (!IsActiveCard(card)) {
        acitveCards.push_back(card);
    }
}

bool CardsSaveData::IsActiveCard(CardEnum card) const {
    return std::ranges::find(acitveCards, card) != acitveCards.end();
}

}  // namespace Game
