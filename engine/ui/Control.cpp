/*
 * Turns a click into OnTap if the control is usable at that moment, and otherwise swallows it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Control::IsUsable() const {
    return _isInteractable && IsRunning() && CanvasGroup::AllowsInput(Object());
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) OnTap();
}

}  // namespace Engine
