/*
 * Turns SDL events into input events with positions in pixels, counted from the bottom left. Mouse
 * and fingers share one path, in which a slot remembers whether each is down. Wheel, text and the
 * handled keys are pushed directly.
 */
#include "engine/host/InputTranslator.h"

namespace Engine {

using Kind = InputEvent::Kind;

void InputTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
    // `MouseAt` divides by this, so it must not be 0. With 400 by 800 points and 800 by 1600
    // pixels, the mouse at (100, 200) lands at (201, 1199).
    _points = glm::max(points, Vec2(1));
    _pixels = pixels;
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchBegan : Kind::TouchEnded, kMouse,
                         MouseAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return Touch(Kind::TouchMoved, kMouse, MouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return _input.Push({.kind = Kind::Wheel,
                                .position = MouseAt(event.wheel.mouseX, event.wheel.mouseY),
                                .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_TEXTINPUT: return _input.Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) _input.Push({.kind = Kind::Backspace});
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) _input.Push({.kind = Kind::Enter});
            return;
        }
        default: return;
    }
}

void InputTranslator::CancelTouches() {
    for (int finger = 0; finger < std::ssize(_fingers); ++finger) {
        // Slots that are not down are passed too; `Touch` ignores them.
        Touch(Kind::TouchCancelled, finger, _fingers[finger].position);
    }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& touch) {
    const bool begins = touch.type == SDL_FINGERDOWN;
    for (int finger = kMouse + 1; finger < std::ssize(_fingers); ++finger) {
        Finger& slot = _fingers[finger];
        // A new finger takes the first free slot, while moves and lifts look for the slot held
        // under their id. With all ten taken, a further finger is dropped.
        if (begins ? slot.isDown : !slot.isDown || slot.id != touch.fingerId) continue;
        slot.id = touch.fingerId;
        const Kind kind = begins ? Kind::TouchBegan : touch.type == SDL_FINGERUP ? Kind::TouchEnded : Kind::TouchMoved;
        return Touch(kind, finger, ToScreen({touch.x, touch.y}));
    }
}

void InputTranslator::Touch(Kind kind, int finger, Vec2 position) {
    Finger& slot = _fingers[finger];
    // A press needs a slot that is up, the other kinds one that is down. This drops hovering mouse
    // moves and lifts that follow a cancel.
    if (slot.isDown == (kind == Kind::TouchBegan)) return;
    slot.isDown = kind == Kind::TouchBegan || kind == Kind::TouchMoved;
    slot.position = position;
    _input.Push({.kind = kind, .position = position, .finger = finger});
}

}  // namespace Engine
