/*
 * Stores the state before telling listeners, tells them only when it turns on, and refreshes the
 * look on each call.
 */
#include "game/ui/widgets/ToggleButtonBase.h"

#include "engine/ui/Button.h"

namespace Game {

void ToggleButtonBase::SetToggle(bool flag) {
    const bool wasToggled = std::exchange(isToggled, flag);
    if (flag && !wasToggled) OnClickAction();
    UpdateToggleState();
}

void ToggleButtonBase::Reset() {
    button = Object().Get<Engine::Button>();
}

}  // namespace Game
