/*
 * Draws a collection tile from the save, and passes a new copy of a worn card on to its slot.
 */
#include "game/ui/cards/CardInventory.h"

#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/widgets/ProgressBarSlice.h"

namespace Game {

void CardInventory::SetData(const CardData& data) {
    // Cleared first, because the base class writes a level only for an owned card.
    _starText->SetText("");
    CardItem::SetData(data);
    if (CardProgress::IsOwned(data.Card)) {
        CardProgress::ShowOn(*_progressBar, data.Card);
    } else {
        _progressBar->Object().SetActive(false);
    }
    // Has to follow the base call, which stores the card that `IsActiveCard` asks about.
    SetTickMark(IsActiveCard());
}

void CardInventory::UnlockCard(const CardData& data) {
    SetData(data);
    if (IsActiveCard()) EventDispatcher().Dispatch(EventName::UPDATE_ACTIVE_CARD, data.Card);
}

bool CardInventory::IsActiveCard() const {
    return PlayerData().cardsSaveData.IsActiveCard(GetCardID());
}

}  // namespace Game
