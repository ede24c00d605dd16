#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A control that reports its taps.
class Button final : public Control {
public:
    Signal<> onClick;

private:
    void OnTap() override { onClick(); }
};

}  // namespace Engine
