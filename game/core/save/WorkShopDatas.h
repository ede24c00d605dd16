#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/Enums.h"

namespace Game {

/// How far one panel of the workshop is unlocked.
struct WorkShopPanelData {
    int GroupUnlocked() const { return _groupUnlocked; }
    void UnlockGroup() { ++_groupUnlocked; }

    int _groupUnlocked = 0;
};

/// What the player has bought in the workshop.
struct WorkShopDatas {
    /// Gives every upgrade level 0.
    WorkShopDatas();

    int GetWorkshopUpgradeLevel(WorkshopUpgrade upgrade) const { return workshopUpgradeLevels.at(upgrade); }
    /// The caller takes the price and minds the highest level.
    void UpgradeWorkshop(WorkshopUpgrade upgrade) { ++workshopUpgradeLevels.at(upgrade); }

    WorkShopPanelData attackPanelData{1};
    WorkShopPanelData defensePanelData{1};
    WorkShopPanelData utilsPanelData{0};
    OrderedMap<WorkshopUpgrade, int> workshopUpgradeLevels;
};

}  // namespace Game
