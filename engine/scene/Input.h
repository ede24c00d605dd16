#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// One thing that the player did. A mouse with its left button down is a finger.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Wheel, Text, Backspace, Enter };

    Kind kind = Kind::TouchBegan;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    int finger = 0;
    /// Wheel notches; positive is right and up.
    Vec2 scroll{0};
    /// Typed UTF-8 text.
    std::string text;
};

/// The player's input, a frame at a time. The host pushes events whenever they come; the next frame sees them.
class Input {
public:
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }
    /// This frame's events, oldest first.
    std::span<const InputEvent> Events() const { return _current; }

    void BeginFrame() {
        _current.clear();
        _current.swap(_pending);
    }

private:
    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _current;
};

}  // namespace Engine
