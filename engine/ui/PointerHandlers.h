#pragma once

#include "engine/base/Math.h"

// What a component derives from to hear touches. Its object's rectangle then takes touches, and also hears those on
// descendants that have no handler of that kind.

namespace Engine {

/// A finger, or the mouse with its left button down. Positions are on the canvas.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    int finger = 0;
    /// The touch is no tap any more: a drag took it over, or it was called off by a pause or by input being switched
    /// off.
    bool isDragging = false;
};

/// Hears a press and its end, also on a control that is greyed. Every down is followed by exactly one up, even if the
/// object has been deactivated in between.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// Hears a touch that began and ended on it and was not taken over by a drag. It comes after the up.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Takes over a touch that moves. The innermost handler that accepts the direction gets it.
class DragHandler {
public:
    /// A finger came down somewhere inside; it may never become a drag.
    virtual void OnTouchInside() {}
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    /// Wheel notches, positive to the right and up. False leaves them to the next handler further out.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
