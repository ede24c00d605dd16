#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Prelude.h"

namespace Engine {
class Image;
}

namespace Game {

/// Tells a tap from a long press, and darkens while it is pressed.
class HoldButton final : public Component, public PressHandler {
public:
    static constexpr float _holdTime = 0.8f;
    static constexpr std::string_view TWEEN_TILT_IMG_COLOR = "TweenTiltImgColor";

    Signal<> OnClickAction;
    /// Runs while the finger is still down.
    Signal<> OnHoldAction;

    // Set by the scene.
    std::vector<Image*> targetImages;
    float tiltTime = 0.2f;
    Color normalColor = kWhite;
    Color holdColor{0.5f, 0.5f, 0.5f, 1};

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Routine AwaitHold();
    void TintTo(const Color& color);

    float _currentHoldTime = 0;
    RoutineId _holdRoutine = RoutineId::None;
};

}  // namespace Game
