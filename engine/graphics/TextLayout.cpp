/*
 * Reads a text into items placed along one endless line, then cuts that line into spans. `Refresh`
 * fills the items, `Break` makes the lines for a width, and `Fit` tries font sizes by breaking
 * again for each. The last width and the last fitting terms are remembered, so repeated calls cost
 * little. After `Refresh` has read anew, `Break` or `Fit` must run before the lines are used, as
 * they point into the items.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/graphics/MarkupReader.h"
#include "engine/graphics/atlas/Font.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// In ems. A box that was sized by measuring its text must hold it, whatever the rounding.
constexpr float kTolerance = 0.001f;
// Each round halves the range: between 20 and 40, eight leave an error below 0.08.
constexpr int kFitRounds = 8;

}  // namespace

void TextLayout::Refresh(std::string_view text, const TextStyle& style) {
    // The text itself is not compared; a change to it shows only through `Invalidate`.
    if (_isValid && _richText == style.richText && _sprites == style.sprites) return;
    Font& font = Font::Current();
    _isValid = true;
    _richText = style.richText;
    _sprites = style.sprites;
    _brokenAt.reset();
    _fittedFor.reset();
    _items.clear();

    const std::vector<Sprite>& sprites = _sprites.empty() ? DefaultInlineSprites() : _sprites;
    MarkupReader reader(text, _richText);
    float x = 0;
    while (const auto symbol = reader.Next()) {
        Item item{symbol->character == '\t' ? U' ' : symbol->character, {}, symbol->color, x, 0};
        // The cast makes a negative index huge, so one comparison covers both ends.
        if (static_cast<std::size_t>(symbol->spriteIndex) < sprites.size() && sprites[symbol->spriteIndex]) {
            item.sprite = sprites[symbol->spriteIndex];
            // Keeps the picture's proportions: one twice as wide as high takes 2.2 ems and 0.26 of
            // margins.
            item.width = kSpriteHeight * item.sprite.Size().x / item.sprite.Size().y + 2 * kSpriteMargin;
        } else if (item.character >= ' ') {
            if (!_items.empty()) item.x += font.Kerning(_items.back().character, item.character);
            item.width = font.Advance(item.character);
        } else if (item.character != '\n') {
            continue;
        }
        x = item.x + item.width;
        _items.push_back(std::move(item));
    }
}

bool TextLayout::Break(float maxWidth) {
    // The new width is stored while the old one is compared; after a reset nothing matches.
    if (std::exchange(_brokenAt, maxWidth) == maxWidth) return _keepsWordsWhole;
    _lines.clear();
    _width = 0;
    _keepsWordsWhole = true;

    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.character == '\n') {
            AddLine(lineStart, i);
            lineStart = wordStart = i + 1;
        } else if (item.character == ' ') {
            wordStart = i + 1;
        } else {
            // Spaces never start a new line, and may hang over the edge. With items 0.5 wide and a
            // limit of 2, "ab cd" overflows at the "d": "ab" becomes a line and "cd" starts the
            // next. It loops because the word that was moved down may still be too wide. Each line
            // keeps at least one item, however narrow the limit.
            while (i > lineStart && item.x + item.width - _items[lineStart].x > maxWidth + kTolerance) {
                // The word fills the line from its start, so it is split before this item.
                if (wordStart == lineStart) {
                    wordStart = i;
                    _keepsWordsWhole = false;
                }
                std::size_t end = wordStart;
                while (end > lineStart && _items[end - 1].character == ' ') --end;
                AddLine(std::exchange(lineStart, wordStart), end);
            }
        }
    }
    // Added even when empty, so an empty text has one line and a final line break opens another.
    AddLine(lineStart, _items.size());
    return _keepsWordsWhole;
}

float TextLayout::Fit(const TextStyle& style, Vec2 boxSize) {
    const FitTerms terms{boxSize, style.fontSize, style.minFontSize, style.lineHeight, style.wrap};
    if (std::exchange(_fittedFor, terms) != terms) _fittedSize = SearchFontSize(terms);
    // Needed even when the size is remembered, as the search or a measurement may have left other
    // breaks.
    Break(style.wrap ? boxSize.x / _fittedSize : kUnlimited);
    return _fittedSize;
}

float TextLayout::SearchFontSize(const FitTerms& terms) {
    // A split word counts as not fitting, so the text shrinks before it breaks a word.
    const auto fits = [&](float fontSize) {
        const Vec2 room = terms.boxSize / fontSize;
        return Break(terms.wrap ? room.x : kUnlimited) &&
               glm::all(glm::lessThanEqual(Size(terms.lineHeight), room + kTolerance));
    };
    if (terms.minFontSize <= 0 || terms.minFontSize >= terms.fontSize || fits(terms.fontSize)) return terms.fontSize;

    // The smallest size is taken untested. If even that is too large, it is returned and the text
    // runs over the box.
    float fitting = terms.minFontSize;
    float tooLarge = terms.fontSize;
    for (int round = 0; round < kFitRounds; ++round) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    const auto items = std::span(_items).subspan(begin, end - begin);
    const float width = items.empty() ? 0 : items.back().x + items.back().width - items.front().x;
    _lines.push_back({items, width});
    _width = std::max(_width, width);
}

}  // namespace Engine
