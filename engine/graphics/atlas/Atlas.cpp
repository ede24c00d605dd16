#include "engine/graphics/atlas/Atlas.h"

#include <bit>

#include "engine/base/Assets.h"
#include "engine/graphics/atlas/Font.h"
#include "engine/graphics/atlas/SvgDocument.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// Pages that may gather beyond those of one frame before the atlas starts afresh.
constexpr int kSparePages = 5;
/// A picture with a longer side than this is kept off the pages of the small ones, and is not oversampled.
constexpr int kLargeSide = 640;
constexpr int kLongestSide = Atlas::kPageSize - 2;

/// On a coarse screen, pictures are made larger than they are shown, which keeps those between pixels crisp.
constexpr float kCoarseScreenScale = 0.75f;
constexpr float kCoarseOversampling = 1.41f;

constexpr int kSmallestSpriteStep = -7;
constexpr int kLargestSpriteStep = 4;
constexpr int kSmallestGlyphStep = 7;
constexpr int kLargestGlyphStep = 17;
constexpr float kOutlineStepsPerEm = 100;

/// The lowest step whose size is at least this, give or take a rounding error.
int StepOf(float size) {
    // The float's exponent, as `frexp` gives it, without a call for each shape of each frame.
    const auto bits = std::bit_cast<std::uint32_t>(std::clamp(size * size * 0.99f, 1e-6f, 1e9f));
    return static_cast<int>(bits >> 23) - 126;
}

float SizeOf(int step) {
    return std::exp2(step * 0.5f);
}

Bitmap Rasterise(const Sprite& sprite, float scale) {
    const Assets& assets = App().GetAssets();
    const glm::ivec2 size = glm::clamp(glm::round(sprite.Size() * scale), Vec2(1), Vec2(kLongestSide));
    Bitmap bitmap = SvgDocument(assets.Read(AssetKind::Art, sprite.Name())).Rasterise(sprite.Size(), size);
    if (bitmap.Size() != size) {
        throw AssetError(assets.PathOf(AssetKind::Art, sprite.Name()), "", "the picture cannot be drawn");
    }
    bitmap.BleedColors();
    return bitmap;
}

}  // namespace

void Atlas::BeginFrame(float pixelsPerCanvasUnit) {
    if (_neededPages < 0) _neededPages = _pageCount;
    _oversampling = pixelsPerCanvasUnit < kCoarseScreenScale ? kCoarseOversampling : 1;
    const int step = StepOf(pixelsPerCanvasUnit * _oversampling);
    const bool isCluttered = _hasSpilled || _pageCount > _neededPages + kSparePages;
    if (std::exchange(_screenStep, step) != step || isCluttered) Clear();
}

const AtlasRegion& Atlas::SpriteRegion(Group group, const Sprite& sprite, float scale) {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const bool isLarge = side * scale * _oversampling > kLargeSide;
    const int step =
        std::clamp(StepOf(isLarge ? scale : scale * _oversampling), kSmallestSpriteStep, kLargestSpriteStep);
    if (isLarge && side * SizeOf(step) > kLargeSide) group = Group::Large;

    // The entry is made first, so that a picture which fails does so once and not in every frame.
    const auto [region, isNew] = Entry(Key(Kind::Sprite, group, sprite.Id(), step));
    if (isNew) region = Add(group, Rasterise(sprite, SizeOf(step)));
    return region;
}

const AtlasRegion& Atlas::GlyphRegion(Group group, char32_t character, float pixelsPerEm, float outlineWidth) {
    const int step = std::clamp(StepOf(pixelsPerEm * _oversampling), kSmallestGlyphStep, kLargestGlyphStep);
    const int outline = static_cast<int>(Clamp01(outlineWidth) * kOutlineStepsPerEm + 0.5f);

    const auto [region, isNew] = Entry(Key(Kind::Glyph, group, character, step, outline));
    if (isNew) {
        const int size = static_cast<int>(std::lround(SizeOf(step)));
        const Font::Glyph glyph = Font::Current().Rasterise(character, size, outline / kOutlineStepsPerEm);
        if (!glyph.bitmap.IsEmpty()) region = Add(group, glyph.bitmap);
        region.bounds = glyph.bounds;
    }
    return region;
}

const AtlasRegion& Atlas::WhiteRegion(Group group) {
    const auto [region, isNew] = Entry(Key(Kind::White, group, 0));
    if (isNew) region = Add(group, Bitmap({2, 2}, {255, 255, 255, 255}));
    return region;
}

std::uint64_t Atlas::Key(Kind kind, Group group, std::uint32_t id, int step, int variant) {
    const auto byte = [](auto value) -> std::uint64_t { return static_cast<std::uint8_t>(value); };
    return byte(kind) << 56 | byte(group) << 48 | byte(step) << 40 | byte(variant) << 32 | id;
}

std::pair<AtlasRegion&, bool> Atlas::Entry(std::uint64_t key) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    Recent& recent = _recent[(key * kGoldenRatio >> 48) % _recent.size()];
    if (recent.region && recent.key == key) return {*recent.region, false};
    const auto [entry, isNew] = _regions.try_emplace(key);
    recent = {key, &entry->second};
    return {entry->second, isNew};
}

void Atlas::Clear() {
    _recent = {};
    _regions.clear();
    _groups = {};
    _uploads.clear();
    _pageCount = 0;
    _neededPages = -1;
    _hasSpilled = false;
}

AtlasRegion Atlas::Add(Group group, const Bitmap& bitmap) {
    Bitmap padded = bitmap.WithRepeatedEdge();
    Shelf& shelf = ShelfFor(group, padded.Size());
    const glm::ivec2 position(shelf.used, shelf.top);
    shelf.used += padded.Size().x;
    _uploads.push_back({shelf.page, position, std::move(padded)});

    const Vec2 size = bitmap.Size();
    const Vec2 bottomLeft = Vec2(position + 1) + Vec2(0, size.y);
    return {shelf.page, bottomLeft / Vec2(kPageSize), Vec2(size.x, -size.y) / Vec2(kPageSize)};
}

Atlas::Shelf& Atlas::ShelfFor(Group group, glm::ivec2 size) {
    Pages& pages = _groups[static_cast<std::size_t>(group)];
    Shelf* best = nullptr;
    for (Shelf& shelf : pages.shelves) {
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= kPageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    // A shelf that is much too high is taken only to save a new page.
    const int height = std::min((size.y + 7) / 8 * 8, kPageSize);
    const bool isPageFull = pages.usedHeight + height > kPageSize;
    if (best && (isPageFull || best->height <= height * 3 / 2)) return *best;

    if (isPageFull) {
        _hasSpilled |= group != Group::Large && pages.newestPage >= 0 && _neededPages >= 0;
        pages.newestPage = _pageCount++;
        pages.usedHeight = 0;
    }
    pages.shelves.push_back({pages.newestPage, pages.usedHeight, height});
    pages.usedHeight += height;
    return pages.shelves.back();
}

}  // namespace Engine
