#pragma once

#include "engine/physics/Shape.h"

namespace Engine {

/// When a shape that moves from one place to another first touches a resting one, as a share of the way. One that also
/// turns is taken to swing about a fixed point, by less than half a turn, so the tip of a blade follows its arc.
std::optional<float> FirstTouch(const Shape& from, const Shape& to, const Shape& obstacle);

/// A rectangle that holds the shape all along that way.
Rect SweptBounds(const Shape& from, const Shape& to);

}  // namespace Engine
