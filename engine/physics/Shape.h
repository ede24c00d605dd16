#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace Engine {

/// A circle or a turned box, placed in the plane.
struct Shape {
    Vec2 centre{0};
    /// Its own x axis, of length 1. A circle has one too, which tells how it has turned.
    Vec2 axis{1, 0};
    /// Zero for a circle.
    Vec2 halfSize{0};
    /// Zero for a box.
    float radius = 0;

    static Shape Circle(Vec2 centre, float radius) { return {.centre = centre, .radius = radius}; }

    bool IsCircle() const { return halfSize == Vec2(0); }
    /// How far it reaches from its centre.
    float Reach() const { return IsCircle() ? radius : glm::length(halfSize); }
    Rect Bounds() const { return {centre - Reach(), centre + Reach()}; }
    bool operator==(const Shape&) const = default;
};

/// The vector turned as far as the x axis must turn to lie along `axis`, which has length 1.
inline Vec2 Turned(Vec2 vector, Vec2 axis) {
    return {axis.x * vector.x - axis.y * vector.y, axis.y * vector.x + axis.x * vector.y};
}

/// Undoes `Turned`.
inline Vec2 TurnedBack(Vec2 vector, Vec2 axis) {
    return Turned(vector, {axis.x, -axis.y});
}

inline bool IsFinite(Vec2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

/// Zero or less when they touch; otherwise above zero and at most the distance between them.
float Separation(const Shape& a, const Shape& b);

/// How far along the ray, whose direction has length 1, the shape begins: 0 from inside it.
std::optional<float> RayDistance(const Shape& shape, Vec2 origin, Vec2 direction, float length);

}  // namespace Engine
