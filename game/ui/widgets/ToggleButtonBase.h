#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class Button;
}

namespace Game {

/// One choice of a `ToggleButtonGroup`. Its kinds give it a look.
class ToggleButtonBase : public Component {
public:
    Engine::Button* Button() const { return button; }
    bool IsToggled() const { return isToggled; }

    virtual void SetToggle(bool flag);
    virtual void UpdateToggleState() {}
    /// For the scene: fills in the references from the object's own components and children.
    virtual void Reset();

    /// Runs when it becomes the selected one.
    Signal<> OnClickAction;

    // Set by the scene.
    Engine::Button* button = nullptr;

protected:
    bool isToggled = false;
};

}  // namespace Game
