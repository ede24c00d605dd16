#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Something that the player taps, anywhere in its rectangle. It has no look of its own. While it is greyed it still
/// takes the tap, and does nothing.
class Control : public Widget, public ClickHandler {
public:
    /// The control's own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether a tap would work now: it is running, and neither its own switch nor a group's is off.
    bool IsUsable() const;

protected:
    virtual void OnTap() = 0;

private:
    void OnPointerClick(const PointerEvent& event) final;

    bool _isInteractable = true;
};

}  // namespace Engine
