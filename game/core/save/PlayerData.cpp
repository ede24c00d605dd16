/*
 * Looks up and updates the saved level records, owned packs and ad counters. The getters check for
 * a key first, so asking about an unknown one gives 0 and adds no entry.
 */
#include "game/core/save/PlayerData.h"

#include <algorithm>

#include "game/core/save/LoginTime.h"

namespace Game {

int LevelProgressData::GetHighestLevel(int episode) const {
    return levelRecordDict.contains(episode) ? levelRecordDict.at(episode) : 0;
}

void LevelProgressData::SetHighestLevel(int episode, int level) {
    // A first result is stored as it is. After that the larger one stays: with a record of 7, a 5
    // changes nothing and a 9 replaces it.
    int& record = levelRecordDict.try_emplace(episode, level).first->second;
    record = std::max(record, level);
}

bool IAPSavedData::IsPerchasedNonConsumable(std::string_view id) const {
    return std::ranges::find(perchasedNonConsumable, id) != perchasedNonConsumable.end();
}

void IAPSavedData::AddPerchasedNonConsumable(std::string_view id) {
    if (!IsPerchasedNonConsumable(id)) perchasedNonConsumable.emplace_back(id);
}

void IAPSavedData::RemovePerchasedNonConsumable(std::string_view id) {
    // A copy, because the id may be one of the list's own.
    std::erase(perchasedNonConsumable, std::string(id));
}

// The call that opens a counter leaves it at 0, so the second call is the first to make it 1.
void AdData::AddClick(std::string_view id) {
    if (adWatchedCounts.contains(id)) {
        ++adWatchedCounts.at(id);
    } else {
        AddAdWatchedCount(id);
    }
}

void AdData::ReduceAdClick(std::string_view id) {
    if (adWatchedCounts.contains(id)) --adWatchedCounts.at(id);
}

int AdData::GetAdWatchedCount(std::string_view id) const {
    return adWatchedCounts.contains(id) ? adWatchedCounts.at(id) : 0;
}

PlayerData::PlayerData() : lastLogin(LoginTime::Now()) {}

}  // namespace Game
