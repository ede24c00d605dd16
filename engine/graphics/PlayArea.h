#pragma once

#include "engine/graphics/Affine.h"

namespace Engine {

struct Screen;

inline constexpr float kCanvasUnitsPerWorldUnit = 135;

/// The portrait part of the screen that the game fills. It is 1080 canvas units wide and at least 1920 high: a taller
/// screen gives it more room, a wider one gets side bars. Canvas points count from its bottom left corner.
struct PlayArea {
    static constexpr Vec2 kSmallestSize{1080, 1920};

    static PlayArea Of(const Screen& screen);
    /// That of the running launch's screen.
    static PlayArea Current();

    Vec2 ToScreen(Vec2 canvasPoint) const { return pixels.min + canvasPoint * scale; }
    Vec2 ToCanvas(Vec2 screenPoint) const { return (screenPoint - pixels.min) / scale; }
    Affine CanvasToScreen() const { return {{scale, 0}, {0, scale}, pixels.min}; }

    /// Where it lies on the screen.
    Rect pixels;
    /// In canvas units.
    Vec2 size = kSmallestSize;
    /// Pixels to a canvas unit.
    float scale = 1;
};

}  // namespace Engine
