#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/TextStyle.h"

namespace Engine {

/// The working half of a `TextBlock`: its symbols, measured in ems and broken into lines.
class TextLayout {
public:
    /// Inline sprites stand a little taller than the capitals.
    static constexpr float kSpriteHeight = 1.1f;
    static constexpr float kSpriteMargin = 0.13f;

    struct Item {
        char32_t character;
        Sprite sprite;
        std::optional<Color> color;
        /// From the start of the text, as if it were one line.
        float x;
        float width;
    };

    struct Line {
        std::span<const Item> items;
        float width;
    };

    void Invalidate() { _isValid = false; }
    /// Reads the text again if it was invalidated, or the style's part in reading it has changed.
    void Refresh(std::string_view text, const TextStyle& style);

    /// Breaks the lines at that width in ems, between words where it can. Returns false when a word had to be split.
    bool Break(float maxWidth);
    /// Finds the font size for a box, and leaves the lines broken for it.
    float Fit(const TextStyle& style, Vec2 boxSize);

    std::span<const Line> Lines() const { return _lines; }
    /// In ems.
    Vec2 Size(float lineHeight) const { return {_width, 1 + (static_cast<float>(_lines.size()) - 1) * lineHeight}; }

private:
    /// Everything that a fitted size follows from, besides the text.
    struct FitTerms {
        Vec2 boxSize;
        float fontSize;
        float minFontSize;
        float lineHeight;
        bool wrap;

        bool operator==(const FitTerms&) const = default;
    };

    float SearchFontSize(const FitTerms& terms);
    void AddLine(std::size_t begin, std::size_t end);

    bool _isValid = false;
    bool _richText = true;
    std::vector<Sprite> _sprites;
    std::vector<Item> _items;

    std::vector<Line> _lines;
    float _width = 0;
    std::optional<float> _brokenAt;
    bool _keepsWordsWhole = true;

    std::optional<FitTerms> _fittedFor;
    float _fittedSize = 0;
};

}  // namespace Engine
