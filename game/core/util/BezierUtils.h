#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

/// Quadratic Bezier curves.
namespace Game::BezierUtils {

/// `t` is not clamped.
Vec3 EvaluateQuadraticBezier(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);
/// The ends of `numPoints` even steps: one point more than that, and none for a negative number.
std::vector<Vec3> GenerateQuadraticBezierPoints(const Vec3& start, const Vec3& control, const Vec3& end, int numPoints);

}  // namespace Game::BezierUtils
