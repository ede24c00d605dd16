#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Prelude.h"

namespace Game {

/// Makes its object click when it is pressed.
class ButtonClickAudio final : public Component, public PressHandler {
public:
    static void Play();

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { Play(); }
};

}  // namespace Game
