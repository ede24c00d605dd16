/*
 * Switches a toggle and keeps its group's selection in step, updating both before listeners hear
 * of the change.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (_checkMark) _checkMark->SetActive(isOn);
    if (isOn && _group) {
        // The group points here already when the previous toggle goes off. That nested call has
        // isOn false, so it leaves the selection alone.
        Toggle* previous = std::exchange(_group->_selected, this).Get();
        if (previous && previous != this) previous->SetOn(false);
    }
    onValueChanged(isOn);
}

void Toggle::SetGroup(ToggleGroup& group) {
    _group = &group;
    if (!_isOn) return;
    if (group._selected && group._selected.Get() != this) group._selected->SetOn(false);
    group._selected = this;
}

void Toggle::SetCheckMark(SceneObject& checkMark) {
    _checkMark = &checkMark;
    checkMark.SetActive(_isOn);
}

void Toggle::OnTap() {
    SetOn(_group || !_isOn);
}

}  // namespace Engine
