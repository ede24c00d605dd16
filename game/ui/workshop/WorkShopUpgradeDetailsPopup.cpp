/*
 * Fills the popup with one upgrade's texts and levels. The level is read once, in `SetData`, so a
 * later change needs another call.
 */
#include "game/ui/workshop/WorkShopUpgradeDetailsPopup.h"

#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"

namespace Game {

void WorkShopUpgradeDetailsPopup::SetData(WorkshopUpgrade upgrade) {
    const WorkshopUpgradeData* data = Configs().GetWorkshopUpgradeData(upgrade);
    // Thrown before any text changes, so an unknown upgrade leaves no half-filled popup.
    if (!data) throw std::invalid_argument("The workshop has no upgrade " + ToText(upgrade));

    _upgradeName->SetText(data->Title);
    _upgradeDescription->SetText(data->Description);
    _currentLevelText->SetText(ToText(PlayerData().workShopDatas.GetWorkshopUpgradeLevel(upgrade)));
    _maxLevelText->SetText(ToText(data->MaxLevel));
}

void WorkShopUpgradeDetailsPopup::OnFirstFrame() {
    _closeBtn->onClick.Set(this, [this] { Close(); });
}

}  // namespace Game
