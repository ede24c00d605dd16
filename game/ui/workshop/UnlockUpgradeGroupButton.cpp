/*
 * Shows the title and price of a group and compares the price with the player's crowns, again on
 * each crown change event. Clicks are not handled here.
 */
#include "game/ui/workshop/UnlockUpgradeGroupButton.h"

#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/util/MyUtils.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {

void UnlockUpgradeGroupButton::SetInfos(std::string_view title, int price) {
    // Stored first, because `UpdateState` reads it.
    cost = price;
    _textTitle->SetText(fmt::format("Unlock {}", title));
    UpdateState();
}

void UnlockUpgradeGroupButton::UpdateState() {
    _textCost->SetText(PriceText(MyUtils::ToKM(cost)));
    // Exactly enough crowns will do: 50 buys a cost of 50.
    SetInteractable(PlayerData().currencyData.Crown() >= cost);
}

void UnlockUpgradeGroupButton::SetInteractable(bool isInteractable) {
    _buttonPressDown->SetNonInteractable(!isInteractable);
}

void UnlockUpgradeGroupButton::OnCreate() {
    EventDispatcher().AddListener(EventName::PERMINENT_CROWN_CHANGE, this, &UnlockUpgradeGroupButton::UpdateState);
}

}  // namespace Game
