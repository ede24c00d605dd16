/*
 * Shows one card with its present and next value, and turns the equip and remove buttons into bus
 * events. The card is kept only in `_cardPreview`, so `SetData` has to run before `EquipCard`,
 * `RemoveCard` and `CanEquip` have a card to work on. The popup reads the save but leaves changing
 * it to the listeners.
 */
#include "game/ui/cards/CardDetailsPopup.h"

#include "engine/base/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/ui/cards/CardPreview.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ButtonPressDown.h"

namespace Game {

void CardDetailsPopup::SetData(CardEnum card) {
    const CardData& data = Configs().cardConfigs.GetCardData(card);
    _cardPreview->SetData(data);
    _lastValueTxt->SetText(FormatNumber(CardProgress::ShownValue(data), "0.00"));
    // The value one level ahead is looked up only below the last level.
    _nextValueTxt->SetText(CardProgress::IsAtMaximum(card) ? "Max"
                                                           : FormatNumber(CardProgress::ShownValue(data, 1), "0.00"));
    _cardDescription->SetText(CardProgress::Description(data));

    const bool isWorn = PlayerData().cardsSaveData.IsActiveCard(card);
    _equipBtn->Object().SetActive(!isWorn);
    _removeBtn->Object().SetActive(isWorn);
    // `CanEquip` reads the card from the preview, so this must stay below `_cardPreview->SetData`.
    _equipBtnView->SetNonInteractable(!CanEquip());
    // The tutorial insists on equipping, but only where that is a way out.
    _closeBtn->Object().SetActive(!Tutorial::isRunning() || !CanEquip());
}

void CardDetailsPopup::Show(bool hasAnim) {
    UIPopupBase::Show(hasAnim);
    UI().tutorial->isShowCardDetails = true;
}

void CardDetailsPopup::EquipCard() {
    // Tested again at the tap, so the event goes out only for a card that can be worn now.
    if (!CanEquip()) return;
    EventDispatcher().Dispatch(EventName::ADD_ACTIVE_CARD, _cardPreview->GetCardID());
    UI().tutorial->isCardEquipped = true;
    Close();
}

void CardDetailsPopup::RemoveCard() {
    EventDispatcher().Dispatch(EventName::REMOVE_ACTIVE_CARD, _cardPreview->GetCardID());
    Close();
}

Vec3 CardDetailsPopup::GetTutorialPosition() const {
    return _equipBtnView->GetPosition();
}

void CardDetailsPopup::OnFirstFrame() {
    SetEventButton(_closeBtn, [this] { Close(); });
    SetEventButton(_equipBtn, [this] { EquipCard(); });
    SetEventButton(_removeBtn, [this] { RemoveCard(); });
}

// A worn card fails here too, which leaves the close button visible for it during the tutorial.
bool CardDetailsPopup::CanEquip() const {
    const CardsSaveData& saved = PlayerData().cardsSaveData;
    const CardEnum card = _cardPreview->GetCardID();
    return saved.IsCardUnlocked(card) && !saved.IsActiveCard(card) && saved.CanAddActiveCard();
}

}  // namespace Game
