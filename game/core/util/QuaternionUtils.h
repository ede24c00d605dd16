#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

/// Rotations over time. Angular velocities are in radians a second, and a derivative is a quaternion's rate of change.
namespace Game::QuaternionUtils {

Quat AngVelToDeriv(const Quat& current, const Vec3& angVel);
Vec3 DerivToAngVel(const Quat& current, const Quat& deriv);
Quat IntegrateRotation(const Quat& rotation, const Vec3& angularVelocity, float deltaTime);

/// One frame's or physics step's turn toward the target, the shorter way round and easing in. `deriv` starts as all
/// zeros and is carried between calls; `time` is about the seconds that the whole turn takes.
Quat SmoothDamp(const Quat& rot, Quat target, Quat& deriv, float time);

}  // namespace Game::QuaternionUtils
