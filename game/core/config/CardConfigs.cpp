/*
 * Looks up cards and works out what their levels and slots cost. Levels index `_amountPerLevels`,
 * where entry 0 is the step from level 0 to 1.
 */
#include "game/core/config/CardConfigs.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Text.h"

namespace Game {

const CardData& CardConfigs::GetCardData(CardEnum card) const {
    const CardData* data = FindCardData(card);
    if (!data) throw std::out_of_range("There is no data for the card " + ToText(card));
    return *data;
}

const CardData* CardConfigs::FindCardData(CardEnum card) const {
    return _cardDataDict.Find(_cardDatas, &CardData::Card, card);
}

int CardConfigs::GetCardAmountLevel(int level) const {
    return level >= 0 && level < MaxLevel() ? _amountPerLevels[level] : 0;
}

// With amounts of 2, 4 and 8, level 2 took 2 + 4 = 6 copies. The clamp keeps the end of the sum
// inside the list for any level.
int CardConfigs::GetTotalUnlocked(int level) const {
    return std::accumulate(_amountPerLevels.begin(), _amountPerLevels.begin() + std::clamp(level, 0, MaxLevel()), 0);
}

// The price rises with the slot's number: slot 3 costs 150.
int CardConfigs::GetUnlockSlotCost(int slot) const {
    constexpr int kDiamondsPerSlot = 50;
    return kDiamondsPerSlot * slot;
}

}  // namespace Game
