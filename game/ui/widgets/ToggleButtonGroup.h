#pragma once

#include <vector>

#include "game/ui/widgets/ToggleButtonBase.h"

namespace Game {

/// Keeps exactly one of its toggles selected.
class ToggleButtonGroup final : public Component {
public:
    int ToggleIndex() const { return toggleIndex; }
    const std::vector<ToggleButtonBase*>& ToggleButtons() const { return toggleButtons; }

    void Toggle(int index) { OnToggleButton(index, false); }
    /// Choosing the selected one again does nothing, unless it `isFirst`.
    void OnToggleButton(int index, bool isFirst);
    /// For the scene: takes every toggle below the object.
    void Reset() { toggleButtons = Object().GetAllInChildren<ToggleButtonBase>(); }

    // Set by the scene.
    int toggleIndex = 0;
    std::vector<ToggleButtonBase*> toggleButtons;

private:
    void OnUpdate() override;

    int _framesRun = 0;
};

}  // namespace Game
