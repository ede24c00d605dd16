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
    bool operator==(const Shape&) const = default;
};

/// Zero or less when they touch; otherwise above zero and at most the distance between them.
float Separation(const Shape& a, const Shape& b);

/// How far along the ray, whose direction has length 1, the shape begins: 0 from inside it.
std::optional<float> RayDistance(const Shape& shape, Vec2 origin, Vec2 direction, float length);

}  // namespace Engine
