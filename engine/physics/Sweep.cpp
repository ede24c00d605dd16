#include "engine/physics/Sweep.h"

namespace Engine {
namespace {

/// The least that a sweep advances at a time, so only a graze shallower than half of this can be missed.
constexpr float kShortestAdvance = 0.01f;
constexpr int kMostAdvances = 1000;
/// Radians, below which a way counts as straight.
constexpr float kSlightestTurn = 0.001f;

Vec2 AxisAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Shape Between(const Shape& from, const Shape& to, float turn, float share) {
    Shape shape{Lerp(from.centre, to.centre, share), from.axis, Lerp(from.halfSize, to.halfSize, share),
                Lerp(from.radius, to.radius, share)};
    if (std::abs(turn) > kSlightestTurn) {
        const float chordShare = std::sin(share * turn / 2) / std::sin(turn / 2);
        shape.centre = from.centre + Turned(to.centre - from.centre, AxisAt((share - 1) * turn / 2)) * chordShare;
        shape.axis = Turned(from.axis, AxisAt(share * turn));
    }
    return shape;
}

}  // namespace

std::optional<float> FirstTouch(const Shape& from, const Shape& to, const Shape& obstacle) {
    const float chord = glm::distance(from.centre, to.centre);
    const float reach = std::max(from.Reach(), to.Reach());
    if (glm::distance(from.centre, obstacle.centre) > chord + reach + obstacle.Reach()) return std::nullopt;

    const Vec2 turned = TurnedBack(to.axis, from.axis);
    const float turn = from.axis == to.axis ? 0 : std::atan2(turned.y, turned.x);
    // No point of the shape travels further than this; an arc is at most pi / 2 times its chord.
    const float travel = chord * (1 + std::abs(turn) / 5) + (from.IsCircle() ? 0 : std::abs(turn) * reach) +
                         glm::distance(from.halfSize, to.halfSize) + std::abs(to.radius - from.radius);

    // While there is a gap, the shape can safely move on by its width.
    float share = 0;
    float gap = Separation(from, obstacle);
    for (int advances = 0; gap > 0 && advances < kMostAdvances; ++advances) {
        const float advance = std::max(gap, kShortestAdvance);
        if (advance >= (1 - share) * travel) break;
        share += advance / travel;
        gap = Separation(Between(from, to, turn, share), obstacle);
    }
    if (gap <= 0) return share;
    return Separation(to, obstacle) <= 0 ? std::optional(1.0f) : std::nullopt;
}

Rect SweptBounds(const Shape& from, const Shape& to) {
    const float bulge = from.axis == to.axis ? 0 : glm::distance(from.centre, to.centre) / 2;
    const float margin = std::max(from.Reach(), to.Reach()) + bulge;
    return {glm::min(from.centre, to.centre) - margin, glm::max(from.centre, to.centre) + margin};
}

}  // namespace Engine
