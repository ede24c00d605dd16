/*
 * Forces a loaded save into the ranges that the game's configuration allows, changing the player
 * in place. Counts are clamped, entries with unknown keys are dropped, and the worn cards are put
 * on again one at a time. The rest of the game can then use these values as indexes, counts or
 * factors within known limits.
 */
#include "game/core/save/SaveRepair.h"

#include <algorithm>
#include <utility>

#include "engine/base/EnumNames.h"
#include "game/core/config/GameConfigs.h"
#include "game/core/save/PlayerData.h"
#include "game/monetization/iap/IAPConfig.h"

namespace Game {
namespace {

/// Beyond any real count, with room left to count on.
constexpr int kLargestCount = 1'000'000'000;

// The lower limit is applied last, so it wins if the two ever cross. By default -5 becomes 0 and
// 2,000,000,000 becomes 1,000,000,000.
template <class Number>
void Bound(Number& value, int lowest = 0, int highest = kLargestCount) {
    value = std::max<Number>(lowest, std::min<Number>(value, highest));
}

void RepairPanel(WorkShopPanelData& panel, const WorkShopPanelData& atStart,
                 const std::vector<WorkshopUpgradeGroupData>& groups) {
    // A panel never has fewer groups open than a new player's, even if the configuration lists
    // fewer.
    Bound(panel._groupUnlocked, atStart.GroupUnlocked(), static_cast<int>(groups.size()));
}

void RepairWorkshop(WorkShopDatas& workshop, const GameConfigs& configs, const WorkshopGroups& groups) {
    const WorkShopDatas atStart;
    RepairPanel(workshop.attackPanelData, atStart.attackPanelData, groups.attack);
    RepairPanel(workshop.defensePanelData, atStart.defensePanelData, groups.defense);
    RepairPanel(workshop.utilsPanelData, atStart.utilsPanelData, groups.utils);

    erase_if(workshop.workshopUpgradeLevels, [](const auto& entry) { return EnumName(entry.first).empty(); });
    for (auto& [upgrade, level] : workshop.workshopUpgradeLevels) {
        const WorkshopUpgradeData* data = configs.GetWorkshopUpgradeData(upgrade);
        // An upgrade that has a name but no configuration keeps its level, up to the general
        // limit.
        Bound(level, 0, data ? data->MaxLevel : kLargestCount);
    }
}

void RepairCards(CardsSaveData& cards, const CardConfigs& configs) {
    // Must come before the worn cards are put back, since `CanAddActiveCard` reads the slot count.
    Bound(cards.openedSlot, 1, configs.maxActiveCards);

    erase_if(cards.cardUnlocked, [](const auto& entry) { return EnumName(entry.first).empty(); });
    for (auto& [card, owned] : cards.cardUnlocked) {
        owned.cardID = card;
        Bound(owned.level, 0, configs.MaxLevel());
        // Uses the level just bounded. If 5 copies make the next level, at most 4 can be waiting;
        // the limit never falls below 1, the count that a first copy brings.
        Bound(owned.amountLevel, 0, std::max(1, configs.GetCardAmountLevel(owned.level) - 1));
    }

    // The list is emptied and refilled in its old order. With two slots, a list of A, A, B, C
    // becomes A, B: the repeat is ignored and C finds no slot.
    for (const CardEnum card : std::exchange(cards.acitveCards, {})) {
        if (configs.FindCardData(card) && cards.CanAddActiveCard()) cards.SetSelectCard(card, true);
    }
}

void RepairProgress(LevelProgressData& progress) {
    for (int* episode : {&progress.episodeUnlocked, &progress.acitveEpisode}) {
        // A negative episode becomes 1, while 0 stays, as it is the test episode.
        if (*episode < 0) *episode = 1;
        Bound(*episode);
    }
    for (auto& [episode, level] : progress.levelRecordDict) Bound(level);
}

void RepairPurchases(PlayerData& player, const IAP::IAPConfig& catalog) {
    Bound(player.IAPSavedData.purchasedCount);
    // A factor of 0 or less would wipe out or reverse what it multiplies, so it returns to the
    // neutral 1.
    if (player.currencyData.CrownMultiplier() <= 0) player.currencyData.SetCrownMultiplier(1);
    if (player.gameSettingData.GameSpeedScale() <= 0) player.gameSettingData.SetGameSpeedScale(1);
    Bound(player.gameSettingData.speedUpDuration);

    erase_if(player.adData.adWatchedCounts, [&](const auto& entry) { return !catalog.GetPackData(entry.first); });
    for (auto& [pack, count] : player.adData.adWatchedCounts) Bound(count);
}

}  // namespace

void RepairSave(PlayerData& player, const GameConfigs& configs, const WorkshopGroups& groups) {
    Bound(player.session);
    Bound(player.todaySession);
    Bound(player.daysSinceFirstInstall);
    Bound(player.rating, 0, PlayerData::kBestRating);
    RepairWorkshop(player.workShopDatas, configs, groups);
    RepairCards(player.cardsSaveData, configs.cardConfigs);
    RepairProgress(player.levelProgressData);
    // `IAPConfig` must be set by now, as it is dereferenced without a check.
    RepairPurchases(player, *configs.IAPConfig);
}

}  // namespace Game
