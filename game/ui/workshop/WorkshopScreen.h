#pragma once

#include <vector>

#include "game/core/Enums.h"
#include "game/ui/screens/UIScrollPageBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class ToggleButtonGroup;
class WorkshopPanel;

/// The main menu's workshop page: three panels of permanent upgrades, of which a row of tabs shows one.
class WorkshopScreen final : public UIScrollPageBase {
public:
    void OnToggleWorkshopPanel(int index);
    void OnPageAcitve() override;
    void OnPageDeactive() override;

    // For the tutorial.
    Vec3 GetPowerUpgradePosition() const;
    /// Greys everything but that upgrade, and switches the tabs off.
    void DisableUpgrade(WorkshopUpgrade except);
    void EnableUpgrade();

    int activePanelIndex = 0;

    // Set by the scene.
    /// Attack, defense and utility, in the order of the tabs.
    std::vector<WorkshopPanel*> _workshopPanels;
    ToggleButtonGroup* _toggleButtonGroup = nullptr;
    CanvasGroup* _bottomCanvasGroup = nullptr;

protected:
    void OnFirstFrame() override;

private:
    /// When the page last became the current one.
    float _starTime = 0;
};

}  // namespace Game
