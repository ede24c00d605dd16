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

}  // namespace

Vec3 Pose::InverseTransformPoint(const Vec3& point) const {
    return Unscaled(glm::conjugate(rotation) * (point - position), scale);
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->WorldPose().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetUp(Vec2 direction) {
    SetRotation(direction == Vec2(0) ? kNoRotation : RotationZ(std::atan2(-direction.x, direction.y) * kRadToDeg));
}

Pose Transform::DrawnPose() const {
    Pose local = _local;
    local.position += Vec3(_drawOffset, 0);
    return _parent ? _parent->DrawnPose() * local : local;
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    const Pose world = WorldPose();
    _parent = parent;
    ++_revision;
    if (!keepWorldPose) return;
    SetPosition(world.position);
    SetRotation(world.rotation);
    SetLocalScale(parent ? Unscaled(world.scale, parent->WorldPose().scale) : world.scale);
}

}  // namespace Engine
