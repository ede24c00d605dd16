/*
 * Switches between the workshop panels, reports visits to analytics and lets the tutorial narrow
 * the page to one upgrade. A tab's click passes its index to `OnToggleWorkshopPanel`, which stores
 * it and shows that panel; `WorkshopPanel` reads the stored index when it reports an unlock.
 * `DisableUpgrade` and `EnableUpgrade` form a pair and walk the rows of all panels, hidden ones
 * included.
 */
#include "game/ui/workshop/WorkshopScreen.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ToggleButtonBase.h"
#include "game/ui/widgets/ToggleButtonGroup.h"
#include "game/ui/workshop/UnlockUpgradeGroupButton.h"
#include "game/ui/workshop/WorkShopItem.h"
#include "game/ui/workshop/WorkshopPanel.h"

namespace Game {

void WorkshopScreen::OnToggleWorkshopPanel(int index) {
    activePanelIndex = index;
    for (int i = 0; i < std::ssize(_workshopPanels); ++i) _workshopPanels[i]->Object().SetActive(i == index);
}

void WorkshopScreen::OnPageAcitve() {
    UI().tutorial->isOpenWorkShop = true;
    _starTime = Time::Now();
    AppTrackingEvent::PushEvent_UpgradeWorkshopEnter();
}

void WorkshopScreen::OnPageDeactive() {
    AppTrackingEvent::PushEvent_UpgradeWorkshopExit(Time::Now() - _starTime);
}

// Looks in the first panel only, and `at` throws if that panel has no row for Power, so its rows
// must be built before this is called.
Vec3 WorkshopScreen::GetPowerUpgradePosition() const {
    return _workshopPanels.front()->upgradeDict.at(WorkshopUpgrade::Power)->GetPosition();
}

void WorkshopScreen::DisableUpgrade(WorkshopUpgrade except) {
    for (const WorkshopPanel* panel : _workshopPanels) {
        for (const auto& [upgrade, row] : panel->upgradeDict) row->SetInteractable(upgrade == except);
        // The button is null once the panel has sold its last group.
        if (UnlockUpgradeGroupButton* groupButton = panel->UnlockUpgradeBtn()) groupButton->SetInteractable(false);
    }
    _bottomCanvasGroup->SetInteractable(false);
}

// Calls `UpdateState` on rows and buttons instead of switching them all on, which leaves the
// resulting state to each of them.
void WorkshopScreen::EnableUpgrade() {
    for (const WorkshopPanel* panel : _workshopPanels) {
        for (const auto& [upgrade, row] : panel->upgradeDict) row->UpdateState();
        if (UnlockUpgradeGroupButton* groupButton = panel->UnlockUpgradeBtn()) groupButton->UpdateState();
    }
    _bottomCanvasGroup->SetInteractable(true);
}

void WorkshopScreen::OnFirstFrame() {
    const auto& tabs = _toggleButtonGroup->ToggleButtons();
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i]->OnClickAction.Add(this, [this, i] { OnToggleWorkshopPanel(i); });
}

}  // namespace Game
