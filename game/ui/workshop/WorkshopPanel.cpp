/*
 * Fills one workshop list and sells its groups in order. `_unlockedGroup` is both the number of
 * groups that have rows and the index of the next one for sale, so setup, purchase and the button
 * all work from it. A purchase runs from the button's click through payment, new rows and the
 * raised count to a fresh offer, and ends with the save hook.
 */
#include "game/ui/workshop/WorkshopPanel.h"

#include "engine/ui/Button.h"
#include "game/core/save/PlayerData.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/workshop/UnlockUpgradeGroupButton.h"
#include "game/ui/workshop/WorkShopItem.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace Game {

void WorkshopPanel::SetUpUIs(int unlockedGroup) {
    // Keeps `first` within the list: a count of 5 with 3 groups gives 3, and a negative one gives
    // 0.
    _unlockedGroup = std::clamp(unlockedGroup, 0, static_cast<int>(_workshopUpgradeGroupDatas.size()));
    for (const WorkshopUpgradeGroupData& group : _workshopUpgradeGroupDatas.first(_unlockedGroup)) AddRows(group);
    OfferNextGroup();
}

void WorkshopPanel::UnlockUpgrade() {
    if (!HasGroupToBuy()) return;
    const WorkshopUpgradeGroupData& group = _workshopUpgradeGroupDatas[_unlockedGroup];
    CurrencyData& purse = PlayerData().currencyData;
    if (purse.Crown() < group.Cost) return;

    purse.SetCrown(purse.Crown() - group.Cost);
    AddRows(group);
    AppTrackingEvent::PushEvent_StarOut(group.Cost, "unlock_upgrade_" + group.GroupID);
    AppTrackingEvent::PushEvent_UpgradeUnlock(UI().MainMenu().Workshop().activePanelIndex);
    // Goes up before the next offer is made, because `OfferNextGroup` reads the group at this
    // index.
    ++_unlockedGroup;
    OfferNextGroup();
    SaveDataOnUnlockUpgrade();
}

void WorkshopPanel::OnFirstFrame() {
    _unlockUpgradeBtn->button->onClick.Set(this, [this] { UnlockUpgrade(); });
}

void WorkshopPanel::AddRows(const WorkshopUpgradeGroupData& group) {
    for (const WorkshopUpgradeData* upgrade : group.WorkshopUpgradeDatas) {
        WorkShopItem& row = Instantiate(_itemTemplate, _rootContents);
        row.Init(*upgrade);
        upgradeDict.emplace(upgrade->WorkshopUpgrade, &row);
    }
}

void WorkshopPanel::OfferNextGroup() {
    if (!HasGroupToBuy()) {
        // Clears the member as well as destroying the object, so that `UnlockUpgradeBtn` gives
        // null and callers can skip the button.
        std::exchange(_unlockUpgradeBtn, nullptr)->Object().Destroy();
        return;
    }
    const WorkshopUpgradeGroupData& next = _workshopUpgradeGroupDatas[_unlockedGroup];
    _unlockUpgradeBtn->Object().SetAsLastSibling();
    _unlockUpgradeBtn->SetInfos(next.Title, next.Cost);
}

}  // namespace Game
