#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Affine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/TextStyle.h"

namespace Engine {

class DrawList;
class TextLayout;

/// A UTF-8 text with its style, for the field and the interface alike. It understands line breaks,
/// `<color=#RRGGBB>`...`</color>` and `<sprite index=N>`. It is laid out only when it is measured or drawn, and again
/// only after a change, so setting it costs next to nothing.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// The text without its tags.
    std::string PlainText() const;

    /// The room that it takes at the full font size; a wrapping text is broken at `maxWidth`.
    Vec2 Measure(float maxWidth = std::numeric_limits<float>::infinity()) const;
    /// The font size that it has in a box of that size.
    float FittedFontSize(Vec2 boxSize) const;
    /// Aligns it in the box, which it may run over; `place` maps the box's space into the layer's. The tint multiplies
    /// face, outline and sprites.
    void Draw(DrawList& list, const Affine& place, const Rect& box, const Color& tint = kWhite,
              const Material& material = {}) const;

    TextStyle style;

private:
    TextLayout& Layout() const;

    std::string _text;
    mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace Engine
