/*
 * Wraps a text block as a widget, measuring and drawing it against the object's rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/graphics/DrawList.h"

namespace Engine {

Text::Text(std::string_view text, TextStyle style) {
    _block.style = std::move(style);
    _block.SetText(text);
}

void Text::SetText(std::string_view text) {
    if (text == _block.Text()) return;
    _block.SetText(text);
    if (_fitsWidth) FitWidthToText();
}

Vec2 Text::PreferredSize() const {
    return _block.Measure(GetRect().Size().x);
}

void Text::FitWidthToText() {
    // Stays set, so each later change of text through `SetText` fits the width again.
    _fitsWidth = true;
    GetRect().SetWidth(_block.Measure().x);
}

void Text::Draw(DrawList& list, const Affine& place, float groupAlpha) {
    // The style's alpha moves into the tint, multiplied by the group's, and is restored after
    // drawing.
    const float alpha = std::exchange(_block.style.color.a, 1.0f);
    _block.Draw(list, place, GetRect().LocalRect(), kWhite.WithAlpha(alpha * groupAlpha), _material);
    _block.style.color.a = alpha;
}

}  // namespace Engine
