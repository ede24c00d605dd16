#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A label, aligned in its rectangle. Its style says how it wraps and shrinks, and which inline sprites it shows. Its
/// colour is the style's: that of the face, with an alpha that also fades the outline and the sprites.
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});

    const std::string& GetText() const { return _block.Text(); }
    void SetText(std::string_view text);
    /// The text without its tags.
    std::string PlainText() const { return _block.PlainText(); }

    TextStyle& Style() { return _block.style; }
    const TextStyle& Style() const { return _block.style; }
    Color GetColor() const override { return _block.style.color; }
    void SetColor(const Color& color) override { _block.style.color = color; }
    /// A look to swap as a whole; its colours override the outline's and multiply the face's.
    const Material& FontMaterial() const { return _material; }
    void SetFontMaterial(const Material& material) { _material = material; }

    /// The room that the text takes at its full size; a wrapping one is broken at the rectangle's width.
    Vec2 PreferredSize() const;
    /// Keeps the rectangle as wide as the text from now on, as a row that centres it beside an icon needs.
    void FitWidthToText();

    void Draw(DrawList& list, const Affine& place, float groupAlpha) override;

private:
    TextBlock _block;
    Material _material;
    bool _fitsWidth = false;
};

}  // namespace Engine
