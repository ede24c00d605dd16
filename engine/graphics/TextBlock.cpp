/*
 * Measures and draws a styled text by way of a `TextLayout`, which is made on first use and works
 * in ems. Drawing fits the font size, aligns the text's area in the box, and then walks the items
 * twice, first for outlines and then for faces and sprites. Measuring and drawing share the one
 * layout, so each breaks the lines anew for its own width.
 */
#include "engine/graphics/TextBlock.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/MarkupReader.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/atlas/Font.h"

namespace Engine {
namespace {

/// How much of the spare room lies before the text: the enumerators are the start, the middle and the end.
float Share(auto align) {
    return static_cast<float>(align) / 2;
}

/// Calls `visit` with each item and the place of its pen. `area` is the room of the whole text, in ems.
void ForEachItem(const TextLayout& layout, const TextStyle& style, const Affine& ems, const Rect& area, auto visit) {
    // The capitals are centred in the first line's em. At a capital height of 0.75, the baseline
    // would lie 0.875 below the top.
    float baseline = area.max.y - (1 + Font::kCapHeight) / 2;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float left = area.min.x + (area.Size().x - line.width) * Share(style.align);
        for (const TextLayout::Item& item : line.items) {
            // Items count x from the start of the text, so the line's first x is taken off. An
            // empty line never gets here, and only moves the baseline.
            const Vec2 pen(left + item.x - line.items.front().x, baseline);
            if (item.character != ' ') visit(item, Affine{ems.x, ems.y, ems * pen});
        }
        baseline -= style.lineHeight;
    }
}

}  // namespace

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

void TextBlock::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    // Only the text needs this call, as `Refresh` compares the style's part by itself.
    if (_layout) _layout->Invalidate();
}

std::string TextBlock::PlainText() const {
    std::string plain;
    MarkupReader reader(_text, style.richText);
    while (const auto symbol = reader.Next()) plain += symbol->bytes;
    return plain;
}

Vec2 TextBlock::Measure(float maxWidth) const {
    // An empty layout still has one line, and would measure one em high.
    if (_text.empty()) return Vec2(0);
    TextLayout& layout = Layout();
    layout.Break(style.wrap ? maxWidth / style.fontSize : std::numeric_limits<float>::infinity());
    return layout.Size(style.lineHeight) * style.fontSize;
}

float TextBlock::FittedFontSize(Vec2 boxSize) const {
    return Layout().Fit(style, boxSize);
}

void TextBlock::Draw(DrawList& list, const Affine& place, const Rect& box, const Color& tint,
                     const Material& material) const {
    const float opacity = style.color.a * tint.a;
    if (_text.empty() || opacity <= 0 || style.fontSize <= 0) return;
    TextLayout& layout = Layout();
    // This must come before `Size` and the walks over the lines, since it leaves them broken for
    // this box.
    const float fontSize = layout.Fit(style, box.Size());

    const Affine ems = place * Affine::Translation(box.min) * Affine::Scale(Vec2(fontSize));
    const Vec2 size = layout.Size(style.lineHeight);
    // The spare room in ems goes partly before the text: 10 ems of box and 4 of text, centred,
    // start at 3. It is negative when the text runs over, which then sticks out evenly if centred.
    // The vertical share is turned round because y points up.
    const Vec2 corner = (box.Size() / fontSize - size) * Vec2(Share(style.align), 1 - Share(style.verticalAlign));
    const Rect area{corner, corner + size};
    // Half an em on each side allows for what reaches beyond the measured area, such as outlines.
    if (!list.IsVisible(ems, {area.min - 0.5f, area.max + 0.5f})) return;

    // All outlines go first, so that none covers a neighbour's face.
    if (style.outlineWidth > 0) {
        Color outline = material.FindColor(Material::kOutlineColor).value_or(style.outlineColor) * tint;
        // The outline fades ahead of the face, through which it would otherwise show.
        outline.a *= style.color.a * opacity;
        ForEachItem(layout, style, ems, area, [&](const TextLayout::Item& item, const Affine& pen) {
            if (!item.sprite) list.DrawGlyph(item.character, pen, outline, style.outlineWidth);
        });
    }

    // The style's alpha sits here and its colour is made opaque below, so that it counts once and
    // also fades text coloured by a tag.
    const Color faceTint = (tint * material.Tint()) * kWhite.WithAlpha(style.color.a);
    ForEachItem(layout, style, ems, area, [&](const TextLayout::Item& item, const Affine& pen) {
        if (item.sprite) {
            // Centres the sprite on the height of the capitals, inside the margins that its width
            // includes.
            const Vec2 low(TextLayout::kSpriteMargin, (Font::kCapHeight - TextLayout::kSpriteHeight) / 2);
            const Rect rect{low, {item.width - low.x, low.y + TextLayout::kSpriteHeight}};
            list.DrawSprite(item.sprite, pen, rect, tint.WithAlpha(opacity));
        } else {
            list.DrawGlyph(item.character, pen, item.color.value_or(style.color.WithAlpha(1)) * faceTint);
        }
    });
}

TextLayout& TextBlock::Layout() const {
    if (!_layout) _layout = std::make_unique<TextLayout>();
    // Done on each use, because `style` is public and may have changed unnoticed.
    _layout->Refresh(_text, style);
    return *_layout;
}

}  // namespace Engine
