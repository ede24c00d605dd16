/*
 * Measures the gaps between circles and turned boxes and finds where a ray enters them, working in
 * a box's own axes, where it is upright and centred on the origin.
 */
#include "engine/physics/Shape.h"

namespace Engine {
namespace {

float DistanceToBox(Vec2 point, const Shape& box) {
    // For a half size of (2, 1), a point at (5, 3) in the box's axes gives (3, 2), a distance of
    // about 3.6. Inside, both parts are clamped to 0.
    const Vec2 beyond = glm::abs(TurnedBack(point - box.centre, box.axis)) - box.halfSize;
    return glm::length(glm::max(beyond, 0.0f));
}

/// The wider of the gaps between two boxes along the two axes of the first.
float GapAlongAxes(const Shape& box, const Shape& other) {
    const Vec2 tilt = glm::abs(TurnedBack(other.axis, box.axis));
    // How far the other box reaches along these axes: at a quarter turn the tilt is (0, 1), and a
    // half size of (3, 1) becomes (1, 3).
    const Vec2 otherExtent(glm::dot(tilt, other.halfSize), glm::dot(Vec2(tilt.y, tilt.x), other.halfSize));
    const Vec2 gap = glm::abs(TurnedBack(other.centre - box.centre, box.axis)) - box.halfSize - otherExtent;
    return std::max(gap.x, gap.y);
}

std::optional<float> RayToCircle(Vec2 origin, Vec2 direction, float radius, float length) {
    const float outside = glm::dot(origin, origin) - radius * radius;
    if (outside <= 0) return 0.0f;
    const float toNearest = -glm::dot(origin, direction);
    const float halfChordSquared = toNearest * toNearest - outside;
    // The circle lies behind the start, or the line passes it by. From (-5, 0) towards +x with
    // radius 3, the values are 16, 5 and 9, so the ray enters at 5 - 3 = 2.
    if (toNearest <= 0 || halfChordSquared < 0) return std::nullopt;
    const float distance = toNearest - std::sqrt(halfChordSquared);
    return distance <= length ? std::optional(distance) : std::nullopt;
}

std::optional<float> RayToBox(Vec2 origin, Vec2 direction, Vec2 halfSize, float length) {
    // Starting at 0 makes a ray from inside answer 0, and rules out a box behind it, whose `leave`
    // is negative.
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float low = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (halfSize[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

float Separation(const Shape& a, const Shape& b) {
    if (a.IsCircle() && b.IsCircle()) return glm::distance(a.centre, b.centre) - a.radius - b.radius;
    if (a.IsCircle()) return DistanceToBox(a.centre, b) - a.radius;
    if (b.IsCircle()) return DistanceToBox(b.centre, a) - b.radius;
    // Two boxes are apart exactly when an axis of either one shows a gap, so both pairs of axes
    // are needed.
    return std::max(GapAlongAxes(a, b), GapAlongAxes(b, a));
}

std::optional<float> RayDistance(const Shape& shape, Vec2 origin, Vec2 direction, float length) {
    origin -= shape.centre;
    if (shape.IsCircle()) return RayToCircle(origin, direction, shape.radius, length);
    return RayToBox(TurnedBack(origin, shape.axis), TurnedBack(direction, shape.axis), shape.halfSize, length);
}

}  // namespace Engine
