/*
 * Leaves for the main menu after the base has switched input on.
 */
#include "game/ui/battle/QuitSessionPopup.h"

#include "game/core/events/EventDispatcher.h"

namespace Game {

void QuitSessionPopup::Continue() {
    EndRoundPopupBase::Continue();
    EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
}

}  // namespace Game
