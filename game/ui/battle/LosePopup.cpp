/*
 * Greys the reward button when the run has no crowns to double, and goes to the main menu once
 * input is back on.
 */
#include "game/ui/battle/LosePopup.h"

#include "game/core/Core.h"
#include "game/ui/widgets/ButtonPressDown.h"

namespace Game {

void LosePopup::Show(bool hasAnim) {
    EndRoundPopupBase::Show(hasAnim);
    _btnRewardView->SetNonInteractable(GameData().Crown() <= 0);
}

void LosePopup::Continue() {
    EndRoundPopupBase::Continue();
    EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
}

}  // namespace Game
