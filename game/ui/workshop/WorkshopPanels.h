/*
 * Ties a workshop list to its own record in the save: the first frame reads the count of bought
 * groups from it to build the rows, and a purchase calls `UnlockGroup` on the same record.
 */
#pragma once

#include "game/core/save/PlayerData.h"
#include "game/ui/workshop/WorkshopPanel.h"

namespace Game {

/// A panel whose bought groups are counted in that record of the save.
template <WorkShopPanelData WorkShopDatas::*Record>
class SavedWorkshopPanel : public WorkshopPanel {
public:
    void SaveDataOnUnlockUpgrade() override { Saved().UnlockGroup(); }

protected:
    void OnFirstFrame() override {
        // Connects the click first, because `SetUpUIs` destroys the button and clears its pointer
        // when all groups are bought.
        WorkshopPanel::OnFirstFrame();
        SetUpUIs(Saved().GroupUnlocked());
    }

private:
    static WorkShopPanelData& Saved() { return PlayerData().workShopDatas.*Record; }
};

class WorkshopAttackPanel final : public SavedWorkshopPanel<&WorkShopDatas::attackPanelData> {};
class WorkshopDefensePanel final : public SavedWorkshopPanel<&WorkShopDatas::defensePanelData> {};
class WorkshopUtilsPanel final : public SavedWorkshopPanel<&WorkShopDatas::utilsPanelData> {};

}  // namespace Game
