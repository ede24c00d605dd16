#include "game/ui/wheel/UnitSelectSpinButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"

namespace Game {

void UnitSelectSpinButton::SetData(EntityUnitType type) {
    _unitType = type;
    const UnitData& unit = *GameConfigs().GetUnitData(type);
    _icon->SetSprite(unit.spriteLarge);
    _unitNameTxt->SetText(unit.Name);
    _unitDescriptionTxt->SetText(unit.Description);
}

void UnitSelectSpinButton::OnSelectUnit() {
    EventDispatcher().Dispatch(EventName::UNLOCK_NEWUNIT, _unitType);
}

// Not on the first frame: a tap before that would close the popup and unlock nothing.
void UnitSelectSpinButton::OnCreate() {
    _button->onClick.Add(this, [this] { OnSelectUnit(); });
}

}  // namespace Game
