#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// x points right, y up and z away from the viewer. Angles are in degrees, counter-clockwise about z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
/// The smallest positive float.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend from `a` to `b`; `t` is not clamped.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector(0);
}

/// Truncates toward zero and stops at the ends of the range; NaN gives 0.
int TruncateToInt(double value);

Quat RotationZ(float degrees);
/// The turn about z, from -180 to 180.
float AngleZ(const Quat& rotation);
/// The turn from one direction to the other, from -180 to 180; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);

/// Moves toward the target like a critically damped spring, without overshooting. `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
