/*
 * Shows and hides a screen by switching its object on and off; a screen with _isPauseOnShow also
 * raises PAUSE_GAME, true on showing and false on hiding. Close switches nothing itself and leaves
 * the stack to PopupControl.
 */
#include "game/ui/screens/UIScreenBase.h"

#include "engine/ui/Button.h"
#include "game/core/events/EventDispatcher.h"

namespace Game {

void UIScreenBase::Show(bool /*hasAnim*/) {
    if (_isPauseOnShow) EventDispatcher().Dispatch(EventName::PAUSE_GAME, true);
    Object().SetActive(true);
}

void UIScreenBase::Hide(bool /*hasAnim*/) {
    // This goes out on each call, even if the object is already inactive.
    if (_isPauseOnShow) EventDispatcher().Dispatch(EventName::PAUSE_GAME, false);
    Object().SetActive(false);
}

void UIScreenBase::HideInternal(bool /*hasAnim*/) {
    Object().SetActive(false);
}

void UIScreenBase::Close() {
    EventDispatcher().Dispatch(EventName::BACK_TO_PRRVIOUS_STATE, kNoPayload);
}

void UIScreenBase::SetEventButton(Button* btn, std::function<void()> action) {
    if (btn) btn->onClick.Set(this, std::move(action));
}

}  // namespace Game
