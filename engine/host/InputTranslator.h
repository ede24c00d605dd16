#pragma once

#include <array>

#include <SDL_events.h>

#include "engine/scene/Input.h"

namespace Engine {

/// Turns SDL's mouse, touch and keyboard events into the game's input. The mouse is finger 0.
class InputTranslator {
public:
    explicit InputTranslator(Input& input) : _input(input) {}

    /// A high-density window has more pixels than the points that the mouse is measured in.
    void SetWindowSize(Vec2 points, Vec2 pixels);
    void Translate(const SDL_Event& event);
    /// For when the window will not hear the fingers lift.
    void CancelTouches();

private:
    static constexpr int kMouse = 0;

    struct Finger {
        bool isDown = false;
        SDL_FingerID id = 0;
        Vec2 position{0};
    };

    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * _pixels; }
    Vec2 MouseAt(int x, int y) const { return ToScreen((Vec2(x, y) + 0.5f) / _points); }
    void TranslateFinger(const SDL_TouchFingerEvent& touch);
    void Touch(InputEvent::Kind kind, int finger, Vec2 position);

    Input& _input;
    Vec2 _points{1};
    Vec2 _pixels{1};
    std::array<Finger, 11> _fingers;
};

}  // namespace Engine
