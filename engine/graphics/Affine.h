#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A map of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// The pose as seen along z, so a turn about x or y foreshortens.
    static Affine Of(const Pose& pose) {
        const glm::mat3 axes = glm::mat3_cast(pose.rotation);
        return {Vec2(axes[0]) * pose.scale.x, Vec2(axes[1]) * pose.scale.y, Vec2(pose.position)};
    }
    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scale(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}, {0, 0}}; }
    /// Scales, then turns by that many degrees, then moves.
    static Affine At(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 right(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = *this * rect.Centre();
        const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
        return {centre - reach, centre + reach};
    }
};

}  // namespace Engine
