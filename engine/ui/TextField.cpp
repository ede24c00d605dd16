/*
 * Edits a line of text at its end and keeps one keyboard focus for the launch. The focus is a
 * single handle shared by the fields, so a field that takes it first makes the holder let go.
 * While focused, an update blinks the caret and then feeds the input events through SetText, which
 * restarts the blink and lays out label, placeholder and caret.
 */
#include "engine/ui/TextField.h"

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

struct KeyboardFocus {
    Handle<TextField> field;
};

// In UTF-8 a continuation byte has the form 10xxxxxx. For é, bytes C3 A9, only C3 passes.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Strips continuation bytes, then the lead byte: 61 C3 A9 becomes 61. An empty text stays empty.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

TextField* TextField::Focused() {
    return LaunchState<KeyboardFocus>().field.Get();
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    _blinkStart = Time::RealNow();
    ShowText();
}

void TextField::Focus() {
    if (!IsRunning()) return;
    if (TextField* other = Focused()) other->Unfocus();
    LaunchState<KeyboardFocus>().field = this;
    _blinkStart = Time::RealNow();
    ShowText();
}

void TextField::OnCreate() {
    if (!label) throw std::logic_error("A text field needs a label");
    // Typed tags must show as plain characters.
    label->Style().richText = false;
    Object().Add<RectClip>();
    _caret = &label->GetRect().AddChild("Caret").Add<Image>(label->GetColor());
    _caret->SetEnabled(false);
    ShowText();
}

void TextField::OnUpdate() {
    if (!IsFocused()) return;
    // The caret shows in the first half of each period: at 0.3 s it is on, at 0.7 s off.
    _caret->SetEnabled(std::fmod(Time::RealNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    ReadInput();
}

void TextField::ReadInput() {
    using Kind = InputEvent::Kind;
    for (const InputEvent& input : App().GetInput().Events()) {
        // An earlier event in the same batch may have ended the focus; what follows is no longer
        // meant for this field.
        if (!IsFocused()) return;
        if (input.kind == Kind::Text) {
            SetText(_text + input.text);
        } else if (input.kind == Kind::Backspace) {
            DropLastCharacter(_text);
            SetText(_text);
        } else if (input.kind == Kind::Enter) {
            // The focus goes first, so a listener that focuses a field again is not undone.
            Unfocus();
            onSubmit(_text);
        } else if (input.kind == Kind::TouchBegan &&
                   !GetRect().WorldRect().Contains(PlayArea::Current().ToCanvas(input.position))) {
            Unfocus();
        }
    }
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    LaunchState<KeyboardFocus>().field = nullptr;
    _caret->SetEnabled(false);
}

void TextField::ShowText() {
    // Before OnCreate there is no caret; the text is kept, and OnCreate shows it.
    if (!_caret) return;
    label->SetText(isMasked ? std::string(std::ranges::count_if(_text, StartsCharacter), '*') : _text);
    if (placeholder) placeholder->Object().SetActive(_text.empty());

    // A text that has outgrown its room keeps its end in view.
    const float room = label->GetRect().Size().x;
    const float width = _text.empty() ? 0 : label->PreferredSize().x;
    label->Style().align = width > room ? TextAlign::Right : TextAlign::Left;
    // In a room of 200, a width of 150 puts the caret at 154, and one of 260 holds it at 204.
    _caret->GetRect().Place(Anchor::kLeft, {std::min(width, room) + kCaretWidth, 0},
                            {kCaretWidth, label->Style().fontSize});
}

}  // namespace Engine
