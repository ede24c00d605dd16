#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/PlayArea.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

class Atlas;
struct AtlasRegion;

/// The parts of a frame, from the back. Each has its own space and is clipped to the play area, the last to the screen.
enum class DrawLayer {
    /// World units, seen through the camera.
    World,
    /// Canvas units from the bottom left of the play area.
    Canvas,
    /// Screen pixels from the bottom left.
    Overlay
};

/// The side from which a linear fill grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// One frame as sorted batches of triangles. It needs no window: a host submits it. Keep one from frame to frame, so
/// that its atlas and its memory are reused.
///
/// Every shape is a `rect` in a space of its own, which `place` maps into the layer's. A null sprite draws nothing.
class DrawList {
public:
    struct Vertex {
        /// Pixels from the top left.
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    /// One draw call: a stretch of the indices and the atlas page that it shows.
    struct Batch {
        int page;
        int firstIndex;
        int indexCount;
    };

    DrawList();
    ~DrawList();

    /// Starts a frame for that screen. `worldToScreen` is the camera's view.
    void Begin(const Screen& screen, const Affine& worldToScreen = {});
    /// Sorts the frame into batches.
    void End();

    /// Holds for what is drawn next. Within a layer a higher order lies on top, and within an order the later shape.
    /// Another layer than the current one also drops the clips.
    void SetOrder(DrawLayer layer, int order);
    /// Until the matching `PopClip`, only what is inside this rectangle of the layer's space shows. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();
    void DropClips();
    /// False when the rectangle lies outside the clip, so that drawing it may be skipped.
    bool IsVisible(const Affine& place, const Rect& rect) const;

    /// A plain colour.
    void DrawQuad(const Affine& place, const Rect& rect, const Color& color);
    /// Stretched over the rectangle.
    void DrawSprite(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color = kWhite);
    /// The borders keep their size, times `borderScale`, and shrink together where the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color = kWhite,
                    float borderScale = 1);
    /// Repeated from the bottom left at its native size times `tileScale`.
    void DrawTiled(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color = kWhite,
                   float tileScale = 1);
    /// The part from one side up to `amount`, 0 to 1. A sprite with borders is sliced first.
    void DrawFilled(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color, float amount,
                    FillOrigin origin = FillOrigin::Left);
    /// A sector of `amount` of a full turn, from `startDegrees` (90 is the top).
    void DrawRadial(const Sprite& sprite, const Affine& place, const Rect& rect, const Color& color, float amount,
                    float startDegrees = 90, bool clockwise = true);
    /// One character of the game's font, for `TextBlock`. In its space an em is 1 and the pen stands at the origin.
    /// With an `outlineWidth`, in ems, its shape is grown by that much all round.
    void DrawGlyph(char32_t character, const Affine& place, const Color& color, float outlineWidth = 0);

    // The frame, after `End`.

    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(_vertexCount); }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    int DrawCallCount() const { return static_cast<int>(_batches.size()); }
    Atlas& GetAtlas() { return *_atlas; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// One convex shape, and the next one of its level.
    struct Fan {
        int page;
        int firstVertex;
        int vertexCount;
        int next = -1;
    };

    /// The shapes of one layer and order, chained as they came. A frame has few levels, so its shapes need no sorting.
    struct Level {
        std::int64_t depth;
        int firstFan;
        int lastFan;
    };

    bool Shows(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& color) const;
    /// The region that is sharp enough when a unit of the sprite covers `scale` of the shape's space.
    const AtlasRegion& RegionFor(const Sprite& sprite, const Affine& toScreen, Vec2 scale);
    /// Of the sprite laid over `rect`, the piece within `shown`.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& shown,
                   const Color& color, float borderScale);
    void AddCropped(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                    const Rect& shown, const Color& color);
    /// `part` is the piece of the region to show, in fractions from its bottom left.
    void AddQuad(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                 const Color& color);
    /// A convex shape of up to four corners, in screen pixels.
    void AddPolygon(int page, std::span<const Corner> corners, const Color& color);
    void AddFan(int page, std::span<const Corner> corners, const Color& color);

    std::unique_ptr<Atlas> _atlas;
    Vec2 _screenSize{0};
    PlayArea _area;
    Affine _worldToScreen;

    DrawLayer _layer = DrawLayer::World;
    std::int64_t _depth = 0;
    Affine _view;
    /// In pixels; the first is the layer's own.
    std::vector<Rect> _clips;

    /// It only grows; the frame's are the first `_vertexCount`.
    std::vector<Vertex> _vertices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
    std::vector<Fan> _fans;
    /// From the back.
    std::vector<Level> _levels;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Engine
