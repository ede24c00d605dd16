/*
 * Converts between world and local poses. Setters of world values translate them into the parent's
 * space and store only the local result, so a later move of the parent carries the child along.
 * `DrawnPose` walks the same chain from the top down, adding draw offsets.
 */
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Undoes a scale. An axis that was scaled to nothing cannot be undone and is left as it is.
Vec3 Unscaled(Vec3 value, const Vec3& scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

bool TurnsOnlyAboutZ(const Quat& rotation) {
    return rotation.x == 0 && rotation.y == 0;
}

/// Makes `pose` that of a child. Nearly everything lies flat, which takes a fraction of the general arithmetic.
void Descend(Pose& pose, const Pose& local, Vec2 shift) {
    const Vec3 position = local.position + Vec3(shift, 0);
    if (!TurnsOnlyAboutZ(pose.rotation) || !TurnsOnlyAboutZ(local.rotation)) {
        pose = pose * Pose{position, local.rotation, local.scale};
        return;
    }
    const float w = pose.rotation.w;
    const float z = pose.rotation.z;
    // A unit quaternion about z holds the cosine and sine of half the angle in w and z, and these
    // are the double-angle formulas. For 90 degrees both are about 0.707, giving cosine 0 and sine
    // 1.
    const float cosine = 1 - 2 * z * z;
    const float sine = 2 * w * z;
    const Vec3 scaled = pose.scale * position;
    // The position needs the parent's rotation and scale, so it is updated before they are
    // overwritten.
    pose.position += Vec3(cosine * scaled.x - sine * scaled.y, sine * scaled.x + cosine * scaled.y, scaled.z);
    pose.rotation.w = w * local.rotation.w - z * local.rotation.z;
    pose.rotation.z = w * local.rotation.z + z * local.rotation.w;
    pose.scale *= local.scale;
}

}  // namespace

Vec3 Pose::InverseTransformPoint(const Vec3& point) const {
    // Undoes the steps of `TransformPoint` in reverse: shift, rotation, then scale.
    return Unscaled(glm::conjugate(rotation) * (point - position), scale);
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->WorldPose().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetUp(Vec2 direction) {
    // For direction (1, 0) the angle is atan2(-1, 0), or -90 degrees, which turns up to the right.
    SetRotation(direction == Vec2(0) ? kNoRotation : RotationZ(std::atan2(-direction.x, direction.y) * kRadToDeg));
}

Pose Transform::DrawnPose() const {
    Pose pose = _parent ? _parent->DrawnPose() : Pose();
    Descend(pose, _local, _drawOffset);
    return pose;
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    // The world pose must be read before the parent changes. The setters below then work against
    // the new parent: a world scale of 2 under a parent scaled by 4 becomes a local 0.5.
    const Pose world = WorldPose();
    _parent = parent;
    ++_revision;
    if (!keepWorldPose) return;
    SetPosition(world.position);
    SetRotation(world.rotation);
    SetLocalScale(parent ? Unscaled(world.scale, parent->WorldPose().scale) : world.scale);
}

}  // namespace Engine
