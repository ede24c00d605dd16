#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/atlas/Bitmap.h"

namespace Engine {

/// The game's one typeface. Its measures are in ems and the same at every size, so that a layout holds in any window.
class Font {
public:
    static constexpr float kCapHeight = 0.73f;

    /// A white shape with a clear margin.
    struct Glyph {
        Bitmap bitmap;
        /// Where the bitmap lies, in ems from the pen on the baseline.
        Rect bounds;
    };

    /// Throws `AssetError` when the font file is missing or broken.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The launch's, opened on first use.
    static Font& Current();

    float Advance(char32_t character);
    /// What to add to the advance between these two.
    float Kerning(char32_t left, char32_t right);
    /// The shape, grown all round by `outlineWidth` ems. It is empty for a blank.
    Glyph Rasterise(char32_t character, int pixelsPerEm, float outlineWidth);

private:
    struct Faces;

    float ShapedWidth(std::u32string_view text) const;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace Engine
