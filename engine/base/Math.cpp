/*
 * Supplies conversions between angles and rotations, a bounded cast, and one damping step shared
 * by scalars and vectors.
 */
#include "engine/base/Math.h"

namespace Engine {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a smooth time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    const T pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const T result = target + (offset + pull) * decay;
    // Positive when the result lies past the target: from 0 to 10, a result of 10.5 gives 10 x
    // 0.5. The motion then stops there.
    if (glm::dot(target - current, result - target) > 0) {
        velocity = T(0);
        return target;
    }
    return result;
}

}  // namespace

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside the range of int is undefined, so it is clamped first.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Quat RotationZ(float degrees) {
    const float half = degrees * kDegToRad / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

float AngleZ(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
    return from.x * to.y - from.y * to.x >= 0 ? angle : -angle;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace Engine
