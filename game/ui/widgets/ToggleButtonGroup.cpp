#include "game/ui/widgets/ToggleButtonGroup.h"

#include "engine/ui/Button.h"

namespace Game {

void ToggleButtonGroup::OnToggleButton(int index, bool isFirst) {
    if (!isFirst && index == toggleIndex) return;
    toggleIndex = index;
    for (int i = 0; i < std::ssize(toggleButtons); ++i) toggleButtons[i]->SetToggle(i == index);
}

// The first selection comes a frame late, so that others can listen to the toggles from their own first frame. A
// routine would not do: it would be lost if the screen were hidden in between.
void ToggleButtonGroup::OnUpdate() {
    if (_framesRun > 1 || _framesRun++ == 0) return;
    for (int i = 0; i < std::ssize(toggleButtons); ++i) {
        toggleButtons[i]->Button()->onClick.Add(this, [this, i] { Toggle(i); });
    }
    OnToggleButton(toggleIndex, true);
}

}  // namespace Game
