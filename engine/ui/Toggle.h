#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on. A tap on that one leaves it on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Handle<Toggle> _selected;
};

/// A control that a tap switches on or off.
class Toggle final : public Control {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    /// Reports a change as a tap would. In a group, the toggle that goes off reports first.
    void SetOn(bool isOn);
    void SetGroup(ToggleGroup& group);
    /// An object that is active exactly while the toggle is on.
    void SetCheckMark(SceneObject& checkMark);

    Signal<bool> onValueChanged;

private:
    void OnTap() override;

    bool _isOn;
    Handle<ToggleGroup> _group;
    Handle<SceneObject> _checkMark;
};

}  // namespace Engine
