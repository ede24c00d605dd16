#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Image;
class Text;

/// One line of text that the player types. A tap gives it the focus; Enter or a touch elsewhere takes it away.
class TextField final : public Control {
public:
    /// The field that typing goes to, or null.
    static TextField* Focused();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void Focus();
    bool IsFocused() const { return Focused() == this; }

    /// Enter was pressed.
    Signal<const std::string&> onSubmit;

    // Set by the scene.
    /// Shows the text, from its left edge.
    Text* label = nullptr;
    /// Shown while the field is empty; optional.
    Text* placeholder = nullptr;
    /// Shows an asterisk for each character.
    bool isMasked = false;

private:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    void OnUpdate() override;
    void OnTap() override { Focus(); }

    void ReadInput();
    void Unfocus();
    void ShowText();

    std::string _text;
    Image* _caret = nullptr;
    double _blinkStart = 0;
};

}  // namespace Engine
