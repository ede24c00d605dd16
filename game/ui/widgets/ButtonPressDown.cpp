/*
 * Moves the button's face between its resting place and a lowered one as it is pressed and
 * released. Greying changes the colors, the font material and whether the button reacts, all in
 * one call.
 */
#include "game/ui/widgets/ButtonPressDown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/ButtonClickAudio.h"

namespace Game {

void ButtonPressDown::SetNonInteractable(bool flag) {
    for (Text* text : _texts) {
        text->SetFontMaterial(flag ? _disabledMaterial : _defaultMaterial);
        text->SetColor(flag ? _textDisabledColor : _textEnabledColor);
    }
    for (Image* image : _images) image->SetColor(flag ? _bgDisabledColor : _bgEnabledColor);
    if (_lip) _lip->SetColor(flag ? _lipDisabledColor : _lipEnabledColor);
    _button->SetInteractable(!flag);
}

Vec3 ButtonPressDown::GetPosition() const {
    return _pressedRectTransform->Object().Position();
}

void ButtonPressDown::OnCreate() {
    // Recorded once at rest. Both handlers work from it, so repeated presses do not add up.
    _starAnchorPos = _pressedRectTransform->AnchoredPosition();
}

void ButtonPressDown::OnPointerDown(const PointerEvent& /*event*/) {
    // With a distance of 10, a face resting at y 40 goes to 30.
    _pressedRectTransform->SetAnchoredPosition(_starAnchorPos + Vec2(0, -_downDistance));
    if (!_isMute) ButtonClickAudio::Play();
}

void ButtonPressDown::OnPointerUp(const PointerEvent& /*event*/) {
    _pressedRectTransform->SetAnchoredPosition(_starAnchorPos);
}

}  // namespace Game
