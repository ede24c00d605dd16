/*
 * Collects the shapes of a frame as clipped polygons in screen pixels and turns them into
 * vertices, indices and batches. `Begin` comes first, then any mix of order, clip and draw calls,
 * then `End`. The draw calls share the current view, clip and depth: they reject what is hidden,
 * ask the atlas for a region, and pass their quads or wedges to `AddPolygon`, which clips them,
 * and `AddFan`, which stores them under their depth. `End` walks the depths in ascending order and
 * joins neighbours on the same atlas page.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/atlas/Atlas.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Atlas::Group GroupOf(DrawLayer layer) {
    return layer == DrawLayer::World ? Atlas::Group::World : Atlas::Group::Interface;
}

std::uint8_t ToByte(float channel) {
    // The comparison also sends NaN to 0. Adding 0.5 rounds to the nearest: 0.5 gives 127.5 and so
    // 128, while 1 gives 255.5 and is cut to 255.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

/// False also when a coordinate is not a number.
bool Overlaps(const Rect& a, const Rect& b) {
    // Rectangles that merely touch do not overlap. The second argument is the clip, and an empty
    // clip hides everything.
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y && !b.IsEmpty();
}

}  // namespace

// The clip stack starts with one entry and never falls below that, so `_clips.back()` can be used
// without a check.
DrawList::DrawList() : _atlas(std::make_unique<Atlas>()), _clips(1) {}

DrawList::~DrawList() = default;

void DrawList::Begin(const Screen& screen, const Affine& worldToScreen) {
    // The size, the area and the world view must be in place before the call to `SetOrder` below,
    // which derives the view and the first clip from them.
    _screenSize = screen.Size();
    _area = PlayArea::Of(screen);
    _worldToScreen = worldToScreen;
    _atlas->BeginFrame(_area.scale);
    _vertexCount = _indexCount = 0;
    _fans.clear();
    _levels.clear();
    // Coming from another layer sets up the view and the clip.
    _layer = DrawLayer::Overlay;
    SetOrder(DrawLayer::World, 0);
}

void DrawList::End() {
    // `AddFan` has counted three indices for each triangle, so this is the exact size and the loop
    // can write by position.
    _indices.resize(_indexCount);
    _batches.clear();
    int next = 0;
    for (const Level& level : _levels) {
        for (int at = level.firstFan; at >= 0; at = _fans[at].next) {
            const Fan fan = _fans[at];
            // A new batch starts only when the page changes, so fans that follow each other on one
            // page share a draw, even across depths.
            if (_batches.empty() || _batches.back().page != fan.page) _batches.push_back({fan.page, next, 0});
            // The triangles all share the first corner: a fan of four vertices from 8 on gives 8,
            // 9, 10 and 8, 10, 11.
            for (int last = fan.firstVertex + 2; last < fan.firstVertex + fan.vertexCount; ++last) {
                _indices[next++] = fan.firstVertex;
                _indices[next++] = last - 1;
                _indices[next++] = last;
            }
            _batches.back().indexCount = next - _batches.back().firstIndex;
        }
    }
}

void DrawList::SetOrder(DrawLayer layer, int order) {
    // The order is added rather than merged in as bits, so negative ones sort correctly: layer
    // value 1 with order -1 gives 4294967295, still above the 2147483647 that layer value 0 can
    // reach.
    _depth = (static_cast<std::int64_t>(layer) << 32) + order;
    // Within a layer only the depth changes. Entering another layer resets the view and discards
    // the clips that were pushed.
    if (std::exchange(_layer, layer) == layer) return;
    const bool isOverlay = layer == DrawLayer::Overlay;
    _view = isOverlay ? Affine() : layer == DrawLayer::World ? _worldToScreen : _area.CanvasToScreen();
    _clips.assign(1, isOverlay ? Rect{{0, 0}, _screenSize} : _area.pixels);
}

void DrawList::PushClip(const Rect& rect) {
    // The rectangle is given in the coordinates of the layer. Intersecting it with the current
    // clip means that a nested clip can only narrow what is shown.
    _clips.push_back(_clips.back().Intersection(_view.Bounds(rect)));
}

void DrawList::PopClip() {
    // The layer's own clip stays, so a pop that follows a change of layer does no harm.
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::DropClips() {
    _clips.resize(1);
}

bool DrawList::IsVisible(const Affine& place, const Rect& rect) const {
    return Overlaps((_view * place).Bounds(rect), _clips.back());
}

void DrawList::DrawQuad(const Affine& place, const Rect& rect, const Color& color) {
    if (color.a > 0 && !rect.IsEmpty())
        AddQuad(_atlas->WhiteRegion(GroupOf(_layer)), kWhole, _view * place, rect, color);
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color) {
    const Affine toScreen = _view * place;
    // Tested before the atlas is asked, so a hidden sprite requests no region. It also rules out
    // an empty rectangle.
    if (!Shows(sprite, toScreen, rect, color)) return;
    AddQuad(RegionFor(sprite, toScreen, rect.Size() / sprite.Size()), kWhole, toScreen, rect, color);
}

void DrawList::DrawSliced(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color,
                          float borderScale) {
    AddSliced(sprite, _view * place, rect, rect, color, borderScale);
}

void DrawList::DrawTiled(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color,
                         float tileScale) {
    const Affine toScreen = _view * place;
    if (!Shows(sprite, toScreen, rect, color) || tileScale <= 0) return;
    const AtlasRegion& region = RegionFor(sprite, toScreen, Vec2(tileScale));
    const Vec2 tile = sprite.Size() * tileScale;
    // Rounded up, so a rectangle 5 wide with tiles 2 wide gets three columns, and `AddCropped`
    // cuts the last to half a tile.
    const glm::ivec2 count = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Both edges are computed from the column and row instead of being summed up, so
            // neighbouring tiles share exactly the same edge.
            const Rect cell{rect.min + tile * Vec2(column, row), rect.min + tile * Vec2(column + 1, row + 1)};
            AddCropped(region, kWhole, toScreen, cell, rect, color);
        }
    }
}

void DrawList::DrawFilled(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color, float amount,
                          FillOrigin origin) {
    const int axis = origin == FillOrigin::Left || origin == FillOrigin::Right ? 0 : 1;
    // With an amount of 0.25, a rectangle from 0 to 8 shows 0 to 2 when filled from the left and 6
    // to 8 from the right.
    const float length = rect.Size()[axis] * Clamp01(amount);
    Rect shown = rect;
    if (origin == FillOrigin::Left || origin == FillOrigin::Bottom) {
        shown.max[axis] = rect.min[axis] + length;
    } else {
        shown.min[axis] = rect.max[axis] - length;
    }
    // The slices are laid out for the full rectangle and then cropped. Passing the shortened one
    // as the layout would squeeze the borders as the amount falls.
    if (length > 0) AddSliced(sprite, _view * place, rect, shown, color, 1);
}

void DrawList::DrawRadial(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color, float amount,
                          float startDegrees, bool clockwise) {
    const Affine toScreen = _view * place;
    if (!Shows(sprite, toScreen, rect, color) || !(amount > 0)) return;
    const AtlasRegion& region = RegionFor(sprite, toScreen, rect.Size() / sprite.Size());
    const auto cornerAt = [&](Vec2 fraction) {
        return Corner{toScreen * (rect.min + rect.Size() * fraction), region.Uv(fraction)};
    };
    const auto rimAt = [&](float degrees) {
        const Vec2 direction(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square: 0 degrees lands on (1, 0.5) and 45 degrees on the corner (1, 1).
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // One triangle for each side of the rectangle that the sector touches.
    const float sweep = 360 * Clamp01(amount);
    // The sector is always walked counter-clockwise, so a clockwise one begins at its far end. A
    // start of 90 and an amount of 0.5 give -90 to 90, with -45 as the first corner and wedges
    // ending at -45, 45 and 90.
    const float first = std::remainder(clockwise ? startDegrees - sweep : startDegrees, 360.0f);
    float nextCorner = 45 + 90 * std::ceil((first - 45) / 90);
    for (float from = first; from < first + sweep; from = nextCorner, nextCorner += 90) {
        const Corner wedge[] = {cornerAt(Vec2(0.5f)), rimAt(from), rimAt(std::min(nextCorner, first + sweep))};
        AddPolygon(region.page, wedge, color);
    }
}

void DrawList::DrawGlyph(char32_t character, const Affine& place, const Color& color, float outlineWidth) {
    const Affine toScreen = _view * place;
    const float pixelsPerEm = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    // There is no visibility test before this call because the glyph's rectangle comes from the
    // region itself; `AddPolygon` drops what lies outside the clip.
    const AtlasRegion& region = _atlas->GlyphRegion(GroupOf(_layer), character, pixelsPerEm, outlineWidth);
    AddQuad(region, kWhole, toScreen, region.bounds, color);
}

bool DrawList::Shows(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& color) const {
    if (!sprite || color.a <= 0 || rect.IsEmpty()) return false;
    const Rect bounds = toScreen.Bounds(rect);
    // The mapped rectangle is tested too, since a place scaled to zero leaves nothing to draw.
    return !bounds.IsEmpty() && Overlaps(bounds, _clips.back());
}

const AtlasRegion& DrawList::RegionFor(const Sprite& sprite, const Affine& toScreen, Vec2 scale) {
    // The axis with the higher density decides, so that neither direction lacks detail. With 100
    // pixels per unit and a sprite drawn at twice its size, that is 200.
    const float pixelsPerUnit = std::max(glm::length(toScreen.x) * scale.x, glm::length(toScreen.y) * scale.y);
    return _atlas->SpriteRegion(GroupOf(_layer), sprite, pixelsPerUnit);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& shown,
                         const Color& color, float borderScale) {
    if (!Shows(sprite, toScreen, shown, color)) return;
    const Vec2 low(sprite.Borders().left, sprite.Borders().bottom);
    const Vec2 high(sprite.Borders().right, sprite.Borders().top);
    for (const int axis : {0, 1}) {
        const float both = low[axis] + high[axis];
        // Borders that do not fit are shrunk: 4 and 4 in a width of 6 give a scale of 0.75. Both
        // axes use the smaller result, so corners keep their proportions.
        if (both > 0) borderScale = std::min(borderScale, rect.Size()[axis] / both);
    }

    // Along an axis without borders the whole picture is stretched, and needs the detail for that.
    const Vec2 detail = glm::mix(rect.Size() / sprite.Size(), Vec2(borderScale), glm::greaterThan(low + high, Vec2(0)));
    const AtlasRegion& region = RegionFor(sprite, toScreen, detail);
    // Four lines on each axis bound the nine cells, here in the rectangle and below as fractions
    // of the sprite. Without borders the outer lines coincide, and `AddCropped` skips the empty
    // cells between them.
    const Vec2 edges[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const Vec2 cuts[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            AddCropped(region, cell(cuts), toScreen, cell(edges), shown, color);
        }
    }
}

void DrawList::AddCropped(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                          const Rect& shown, const Color& color) {
    const Rect cropped = rect.Intersection(shown);
    if (cropped.IsEmpty()) return;
    // Moves the picture's cut along with the shape's: a cell from 4 to 6 that is cropped at 5 uses
    // the first half of its part. The size is not zero here, as the crop is not empty.
    const auto inPart = [&](Vec2 point) { return part.min + part.Size() * (point - rect.min) / rect.Size(); };
    AddQuad(region, {inPart(cropped.min), inPart(cropped.max)}, toScreen, cropped, color);
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                       const Color& color) {
    const Vec2 low = region.Uv(part.min);
    const Vec2 high = region.Uv(part.max);
    // The corners go round the rectangle in order, as the clipping and the fan both need
    // neighbours to be adjacent.
    const Corner corners[] = {{toScreen * rect.min, low},
                              {toScreen * Vec2(rect.max.x, rect.min.y), {high.x, low.y}},
                              {toScreen * rect.max, high},
                              {toScreen * Vec2(rect.min.x, rect.max.y), {low.x, high.y}}};
    AddPolygon(region.page, corners, color);
}

void DrawList::AddPolygon(int page, std::span<const Corner> corners, const Color& color) {
    const Rect& clip = _clips.back();
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners.subspan(1)) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (page < 0 || !Overlaps(bounds, clip)) return;
    // A polygon wholly inside the clip skips the cutting and keeps its corners exactly.
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) return AddFan(page, corners, color);

    // Cuts along each side of the clip in turn. A cut adds one corner, or with rounding up to half as many again.
    std::array<std::array<Corner, 20>, 2> buffers;
    // The sides are left, bottom, right and top. Four corners can grow to 6, 9, 13 and 19, which
    // the buffers hold; five could reach 22, so larger polygons need larger buffers.
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depthInside = [&](const Corner& corner) {
            return side < 2 ? corner.position[axis] - clip.min[axis] : clip.max[axis] - corner.position[axis];
        };
        // The buffers alternate with the axis, so the corners being read, left by the previous
        // side, are never overwritten.
        auto& kept = buffers[axis];
        std::size_t count = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % corners.size()];
            if (depthInside(from) >= 0) kept[count++] = from;
            // No crossing when both ends are on the same side or one lies on the line; a corner on
            // the line has already been kept above and is not added twice.
            if (depthInside(from) * depthInside(to) >= 0) continue;
            // Depths of 3 and -1 give 0.75, the share of the edge that lies inside. The test below
            // drops a result that is NaN.
            const float t = depthInside(from) / (depthInside(from) - depthInside(to));
            if (t >= 0) kept[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
        }
        corners = std::span(kept).first(count);
    }
    if (corners.size() >= 3) AddFan(page, corners, color);
}

void DrawList::AddFan(int page, std::span<const Corner> corners, const Color& color) {
    const int fan = static_cast<int>(_fans.size());
    _fans.push_back({page, static_cast<int>(_vertexCount), static_cast<int>(corners.size())});
    // The levels stay sorted by depth, which is what lets `End` walk them without sorting.
    const auto level = std::ranges::lower_bound(_levels, _depth, {}, &Level::depth);
    if (level != _levels.end() && level->depth == _depth) {
        // Appends to the level's chain, so shapes of equal depth keep the order of their calls.
        // The links are indices because `_fans` may reallocate.
        _fans[std::exchange(level->lastFan, fan)].next = fan;
    } else {
        _levels.insert(level, {_depth, fan, fan});
    }

    // The storage grows to twice the need and is kept between frames. The pointer below is taken
    // afterwards, since growing moves the vertices.
    if (_vertexCount + corners.size() > _vertices.size()) _vertices.resize(2 * (_vertexCount + corners.size()));
    Vertex* vertex = &_vertices[_vertexCount];
    _vertexCount += corners.size();
    _indexCount += 3 * (corners.size() - 2);
    const float top = _screenSize.y;
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Screen points count from the bottom and vertices from the top: on a screen 600 high, y 100
    // becomes 500.
    for (const Corner& corner : corners) *vertex++ = {{corner.position.x, top - corner.position.y}, bytes, corner.uv};
}

}  // namespace Engine
