/*
 * Evaluates quadratic Bezier curves, at one `t` or as a list of points at even steps of `t`.
 */
#include "game/core/util/BezierUtils.h"

namespace Game::BezierUtils {

Vec3 EvaluateQuadraticBezier(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    const float rest = 1 - t;
    // At `t` = 0.5 the weights are 0.25, 0.5 and 0.25.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GenerateQuadraticBezierPoints(const Vec3& start, const Vec3& control, const Vec3& end,
                                                int numPoints) {
    std::vector<Vec3> points;
    for (int i = 0; i <= numPoints; ++i) {
        // With 0 steps the start is the only point, and this avoids 0 / 0.
        const float t = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(numPoints);
        points.push_back(EvaluateQuadraticBezier(start, control, end, t));
    }
    return points;
}

}  // namespace Game::BezierUtils
