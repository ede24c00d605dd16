/*
 * Turns a tap into a SHOW_SELECT_EPISODE event without a payload, so the button needs no pointer
 * to the chooser.
 */
#include "game/ui/episodes/EpisodeButton.h"

#include "engine/ui/Button.h"
#include "game/core/events/EventDispatcher.h"

namespace Game {

void EpisodeButton::OnButtonClick() {
    EventDispatcher::Instance().Dispatch(EventName::SHOW_SELECT_EPISODE, kNoPayload);
}

void EpisodeButton::OnFirstFrame() {
    _button->onClick.Set(this, [this] { OnButtonClick(); });
}

}  // namespace Game
