#pragma once

#include <map>
#include <span>

#include "engine/scene/Template.h"
#include "game/core/BehaviourBase.h"
#include "game/core/config/WorkshopUpgradeData.h"

namespace Game {

class UnlockUpgradeGroupButton;
class WorkShopItem;

/// One list of the workshop: a row for each upgrade of the groups that were bought, then the button that buys the next
/// group.
class WorkshopPanel : public BehaviourBase {
public:
    /// Null once the last group is bought.
    UnlockUpgradeGroupButton* UnlockUpgradeBtn() const { return _unlockUpgradeBtn; }

    /// Makes the rows of that many groups.
    virtual void SetUpUIs(int unlockedGroup);
    /// Buys the next group, if the player can pay for it.
    void UnlockUpgrade();
    virtual void SaveDataOnUnlockUpgrade() {}

    std::map<WorkshopUpgrade, WorkShopItem*> upgradeDict;

    // Set by the scene.
    /// In the order in which they are bought.
    std::span<const WorkshopUpgradeGroupData> _workshopUpgradeGroupDatas;
    Template<WorkShopItem> _itemTemplate;
    SceneObject* _rootContents = nullptr;
    UnlockUpgradeGroupButton* _unlockUpgradeBtn = nullptr;

protected:
    /// An override calls this, then `SetUpUIs` with its saved count.
    void OnFirstFrame() override;

private:
    bool HasGroupToBuy() const { return _unlockedGroup < std::ssize(_workshopUpgradeGroupDatas); }
    void AddRows(const WorkshopUpgradeGroupData& group);
    void OfferNextGroup();

    int _unlockedGroup = 0;
};

}  // namespace Game
