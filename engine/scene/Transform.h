#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {

/// A position, rotation and scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 TransformPoint(const Vec3& point) const { return position + rotation * (scale * point); }
    Vec3 InverseTransformPoint(const Vec3& point) const;
    /// Where a child with this local pose stands.
    Pose operator*(const Pose& local) const {
        return {TransformPoint(local.position), rotation * local.rotation, scale * local.scale};
    }
};

/// The spatial half of a `SceneObject`: a pose relative to its parent. World values are worked out on each call, so
/// they are never stale and cost one step for each ancestor.
class Transform {
public:
    const Pose& LocalPose() const { return _local; }
    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }

    void SetLocalPosition(const Vec3& position) {
        _local.position = position;
        ++_revision;
    }
    void SetLocalRotation(const Quat& rotation) {
        _local.rotation = rotation;
        ++_revision;
    }
    void SetLocalScale(const Vec3& scale) {
        _local.scale = scale;
        ++_revision;
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Pose WorldPose() const { return _parent ? _parent->WorldPose() * _local : _local; }
    Vec3 Position() const { return _parent ? _parent->WorldPose().TransformPoint(_local.position) : _local.position; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _local.rotation : _local.rotation; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }

    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Turns about z until the up axis points along the direction; a zero direction gives no rotation.
    void SetUp(Vec2 direction);

    /// Changes whenever the local pose is set.
    std::uint32_t Revision() const { return _revision; }

    /// A shift that only drawing sees, in the parent's space. Physics uses it to smooth motion between its steps.
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }
    /// The world pose with the draw offsets of this object and its ancestors.
    Pose DrawnPose() const;

protected:
    Transform() = default;
    ~Transform() = default;

    Transform* ParentTransform() const { return _parent; }
    void Attach(Transform* parent, bool keepWorldPose);

private:
    Pose _local;
    Transform* _parent = nullptr;
    Vec2 _drawOffset{0};
    std::uint32_t _revision = 0;
};

}  // namespace Engine
