#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/atlas/Bitmap.h"

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    /// A point of the picture, in fractions from its bottom left, as a texture coordinate.
    Vec2 Uv(Vec2 fraction) const { return uvOrigin + uvSpan * fraction; }

    /// Negative when there is nothing to show.
    int page = -1;
    Vec2 uvOrigin{0};
    Vec2 uvSpan{0};
    /// For a glyph: its place in ems from the pen.
    Rect bounds;
};

/// Packs sprites and glyphs into square pages. Each is rasterised when it is first wanted, at the nearest sharp one of
/// a ladder of sizes half an octave apart. The pages themselves live with the host, which takes the uploads.
class Atlas {
public:
    static constexpr int kPageSize = 2048;

    /// What is drawn together shares pages, so that it shares draw calls.
    enum class Group { World, Interface, Large, Count };

    struct Upload {
        int page;
        glm::ivec2 position;
        Bitmap bitmap;
    };

    /// Starts afresh when the play area's scale has changed by a step, or too much has gathered. Regions are valid
    /// until the next call.
    void BeginFrame(float pixelsPerCanvasUnit);

    /// `scale` is the screen pixels to a unit of the sprite.
    const AtlasRegion& SpriteRegion(Group group, const Sprite& sprite, float scale);
    const AtlasRegion& GlyphRegion(Group group, char32_t character, float pixelsPerEm, float outlineWidth);
    const AtlasRegion& WhiteRegion(Group group);

    int PageCount() const { return _pageCount; }
    /// What has been rasterised since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    enum class Kind { White, Sprite, Glyph };

    /// A row of a page, filled from the left.
    struct Shelf {
        int page;
        int top;
        int height;
        int used = 0;
    };

    struct Pages {
        std::vector<Shelf> shelves;
        int newestPage = -1;
        int usedHeight = kPageSize;
    };

    struct Recent {
        std::uint64_t key = 0;
        AtlasRegion* region = nullptr;
    };

    static std::uint64_t Key(Kind kind, Group group, std::uint32_t id, int step = 0, int variant = 0);
    /// The key's region, and whether it has just been made.
    std::pair<AtlasRegion&, bool> Entry(std::uint64_t key);
    void Clear();
    AtlasRegion Add(Group group, const Bitmap& bitmap);
    Shelf& ShelfFor(Group group, glm::ivec2 size);

    std::unordered_map<std::uint64_t, AtlasRegion> _regions;
    /// A frame asks for the same few regions over and over; these spare it the map.
    std::array<Recent, 512> _recent;
    std::array<Pages, static_cast<std::size_t>(Group::Count)> _groups;
    std::vector<Upload> _uploads;
    int _pageCount = 0;
    /// The pages that the first frame after a fresh start needed; negative during that frame.
    int _neededPages = 0;
    /// Whether small pictures have run onto a further page since, which would break up the batches.
    bool _hasSpilled = false;
    std::optional<int> _screenStep;
    float _oversampling = 1;
};

}  // namespace Engine
