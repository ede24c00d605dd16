/*
 * Converts between angular velocity and a quaternion's rate of change, and uses that to turn
 * rotations over time, bringing results back to unit length.
 */
#include "game/core/util/QuaternionUtils.h"

#include "engine/scene/Time.h"

namespace Game::QuaternionUtils {
namespace {

/// All zeros when it is too short to have a direction.
Quat NormalizedOrZero(const Quat& quat) {
    const float length = glm::length(quat);
    return length > 0.00001f ? quat / length : Quat(0, 0, 0, 0);
}

}  // namespace

Quat AngVelToDeriv(const Quat& current, const Vec3& angVel) {
    // The velocity multiplies from the left, so it is about the outer axes, not the rotated
    // object's own. `DerivToAngVel` undoes exactly this order and the half.
    return Quat(0, angVel) * current * 0.5f;
}

Vec3 DerivToAngVel(const Quat& current, const Quat& deriv) {
    const Quat spin = deriv * glm::inverse(current);
    return 2.0f * Vec3(spin.x, spin.y, spin.z);
}

Quat IntegrateRotation(const Quat& rotation, const Vec3& angularVelocity, float deltaTime) {
    if (deltaTime < kEpsilon) return rotation;
    // The straight step leaves the unit sphere slightly, hence the normalizing.
    return NormalizedOrZero(rotation + AngVelToDeriv(rotation, angularVelocity) * deltaTime);
}

Quat SmoothDamp(const Quat& rot, Quat target, Quat& deriv, float time) {
    const float deltaTime = Time::Delta();
    if (deltaTime < kEpsilon) return rot;
    // `q` and `-q` are the same rotation; the sign nearer to `rot` gives the shorter way.
    if (glm::dot(rot, target) <= 0) target = -target;

    Quat result = rot;
    for (int i = 0; i < Quat::length(); ++i)
        result[i] = Engine::SmoothDamp(rot[i], target[i], deriv[i], time, deltaTime);
    result = NormalizedOrZero(result);

    // A change along the rotation itself would only stretch it.
    const float squaredLength = glm::dot(result, result);
    // The check avoids dividing by zero when the result was too short to normalize.
    if (squaredLength > 0) deriv -= result * (glm::dot(deriv, result) / squaredLength);
    return result;
}

}  // namespace Game::QuaternionUtils
