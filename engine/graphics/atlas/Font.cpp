/*
 * Measures characters and rasterises them as white shapes with SDL_ttf. Two copies of the face are
 * open: one stays at the measuring size for advances and kerning, whose results are cached, and
 * the other is resized on demand for drawing. Rasterising renders one character, finds its inked
 * box, copies that into a bitmap with a margin, and grows it when an outline is wanted.
 */
#include "engine/graphics/atlas/Font.h"

#include <SDL_ttf.h>

#include "engine/base/Assets.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// Large enough that whole pixels are exact measures.
constexpr int kMeasuringSize = 1000;
/// Kerning is looked up for the Latin letters, which end here.
constexpr char32_t kLastKerned = 0x24F;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace() {
    Face face(TTF_OpenFont(Assets::FontFile().c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) throw AssetError(Assets::FontFile(), "", "the font is missing or cannot be read");
    // Hinting would snap outlines to the pixel grid, and the measures would no longer scale evenly
    // to other sizes.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// A half-open box: `max` lies one past the last inked pixel. Without ink `max` stays below `min`,
// which `Rasterise` takes as blank.
struct InkBox {
    glm::ivec2 min{std::numeric_limits<int>::max()};
    glm::ivec2 max{0};
};

InkBox FindInk(const Bitmap& bitmap) {
    InkBox ink;
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            if (bitmap.At(x, y)[3] == 0) continue;
            ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x + 1, y + 1})};
        }
    }
    return ink;
}

/// Grows the shape by stamping a smooth disc on each pixel of its edge. The bitmap must have the room.
Bitmap Grown(const Bitmap& shape, float radius) {
    // Stamps go into the copy while edges are read from the original, so that grown pixels do not
    // grow again.
    Bitmap grown = shape;
    const int reach = static_cast<int>(std::ceil(radius));
    // Staying `reach` away from the border keeps each stamp inside. The radius must be above 0, or
    // the neighbour reads below would leave the bitmap.
    for (int y = reach; y < shape.Size().y - reach; ++y) {
        for (int x = reach; x < shape.Size().x - reach; ++x) {
            const int alpha = shape.At(x, y)[3];
            if (alpha == 0) continue;
            const int weakestNeighbour =
                std::min({shape.At(x - 1, y)[3], shape.At(x + 1, y)[3], shape.At(x, y - 1)[3], shape.At(x, y + 1)[3]});
            if (alpha == 255 && weakestNeighbour == 255) continue;
            // A pixel's coverage tells how far the true edge lies from its centre.
            const float edge = radius + alpha / 255.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // With radius 2 and full alpha, `edge` is 3: a pixel 2 away gets 255, and one
                    // at offset (2, 1), about 2.24 away, gets 194.
                    const float coverage = Clamp01(edge - glm::length(Vec2(dx, dy)));
                    std::uint8_t& target = grown.At(x + dx, y + dy)[3];
                    target = std::max(target, static_cast<std::uint8_t>(coverage * 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    // Members are built in this order and destroyed in reverse, so the library starts before a
    // face opens and quits after both are closed.
    Library library;
    Face measuring = OpenFace();
    Face drawing = OpenFace();
    int drawingSize = kMeasuringSize;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

Font& Font::Current() {
    return LaunchState<Font>();
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Digits keep their places, so that a counter does not wobble; an f would be measured as a ligature.
    const auto isKerned = [](char32_t c) { return c > ' ' && c <= kLastKerned && (c < '0' || c > '9'); };
    if (!isKerned(left) || !isKerned(right) || left == 'f') return 0;

    // The left character fills the upper 32 bits, so that AV and VA have separate entries.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The font's kerning is only applied in shaping a whole text. The H at both ends keeps overhangs out of it.
        const char32_t pair[] = {'H', left, right, 'H', 0};
        // If the shaped text measures 2.56, HH 1.44 and each advance 0.6, the kerning is -0.08:
        // the pair moves closer.
        entry->second = ShapedWidth(pair) - ShapedWidth(U"HH") - Advance(left) - Advance(right);
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelsPerEm, float outlineWidth) {
    TTF_Font* face = _faces->drawing.get();
    if (std::exchange(_faces->drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(face, pixelsPerEm);
    const Bitmap line = Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    const InkBox ink = FindInk(line);
    // A blank has no ink, and neither has a failed render, which `Take` turns into an empty
    // bitmap.
    if (ink.max.x <= ink.min.x) return {};

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The pen's place within the rendered image: a glyph reaching 3 pixels left of the pen puts it
    // at x = 3, and one taller than the ascent pushes the baseline down.
    const glm::ivec2 pen(std::max(-left, 0), std::max(top, TTF_FontAscent(face)));

    const float radius = outlineWidth * pixelsPerEm;
    // The outline needs `ceil(radius)` pixels of room; the extra one stays clear.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const glm::ivec2 corner = ink.min - margin;
    Bitmap shape(ink.max - ink.min + 2 * margin);
    for (int y = ink.min.y; y < ink.max.y; ++y) {
        for (int x = ink.min.x; x < ink.max.x; ++x) shape.At(x - corner.x, y - corner.y)[3] = line.At(x, y)[3];
    }

    // Rows count downwards but bounds count up from the baseline. With `pen.y` 40, `corner.y` 10
    // and a height of 35, the bottom is -5, below the baseline.
    const Vec2 bottomLeft(corner.x - pen.x, pen.y - corner.y - shape.Size().y);
    const Rect bounds{bottomLeft / Vec2(pixelsPerEm), (bottomLeft + Vec2(shape.Size())) / Vec2(pixelsPerEm)};
    return {radius > 0 ? Grown(shape, radius) : std::move(shape), bounds};
}

float Font::ShapedWidth(std::u32string_view text) const {
    std::vector<Uint16> units(text.begin(), text.end());
    units.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_faces->measuring.get(), units.data(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

}  // namespace Engine
