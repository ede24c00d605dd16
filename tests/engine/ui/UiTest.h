/*
 * Gives UI tests a canvas, a simulated finger and checks for positions. Tap, Pull and Swipe are
 * built from Send, which turns canvas units into screen units, queues one event and runs one
 * frame, so a gesture's speed follows from its number of frames. TouchLog records what a component
 * hears, and Near and Spans compare places with a small tolerance.
 */
#pragma once

#include "engine/graphics/PlayArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Engine;

/// Writes down what it hears: "down ", then "up " or "lost ", and "click ".
struct TouchLog : Component, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    // A release that arrives while the pointer is dragging is written as "lost", as the press no
    // longer belongs to this component.
    void OnPointerUp(const PointerEvent& event) override { heard += event.isDragging ? "lost " : "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    // Empties the log as well, so each call returns only what was heard since the last one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

// Compares the lower corner first; a failure reports the first corner that is off.
inline testing::AssertionResult Spans(const RectTransform& rect, Vec2 min, Vec2 max) {
    auto result = Near(rect.WorldRect().min, min);
    return result ? Near(rect.WorldRect().max, max) : result;
}

/// An empty canvas of 1080 by 1920, and a finger that works in its units.
class UiTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;
    static constexpr Vec2 kMiddle{540, 960};

    RectTransform& AddBox(RectTransform& parent, Vec2 size = {400, 200}) {
        return parent.AddChild("Box").Place(Anchor::kCentre, {0, 0}, size);
    }
    void Send(InputEvent event) {
        event.position = PlayArea::Current().ToScreen(event.position);
        _app->GetInput().Push(std::move(event));
        RunFrames(1);
    }
    void Tap(Vec2 point = kMiddle) {
        Send({Kind::TouchBegan, point});
        Send({Kind::TouchEnded, point});
    }
    /// Presses in the middle and moves, without letting go.
    void Pull(Vec2 by, int frames = 10) {
        Send({Kind::TouchBegan, kMiddle});
        // The factor 1.0f keeps the division from being one of integers, which would give 0 until
        // the last step. With {0, 400} and 10 frames the finger moves 40 units a frame and ends
        // exactly at kMiddle + by.
        for (int i = 1; i <= frames; ++i) Send({Kind::TouchMoved, kMiddle + by * (1.0f * i / frames)});
    }
    void Swipe(Vec2 by, int frames = 10) {
        Pull(by, frames);
        // Lets go where the last move ended, so the release adds no distance.
        Send({Kind::TouchEnded, kMiddle + by});
    }
    void Resize(Screen screen) {
        _app->SetScreen(screen);
        RunFrames(2);
    }

    // Set up before the members of a derived fixture, which may therefore use it in their own
    // initializers.
    RectTransform& _canvas = Spawn<Canvas>().GetRect();
};

}  // namespace Testing
