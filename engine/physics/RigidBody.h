#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

class PhysicsWorld;

enum class BodyType {
    /// Pushed by other solids and by impulses, and slowed by drag.
    Dynamic,
    /// Moves only as it is told to.
    Kinematic
};

/// Moves its object in the plane, without gravity, together with the colliders on it and on its descendants. Collisions
/// never turn it. Setting the object's position teleports it. Deactivation brings it to rest and ends its tweens.
class RigidBody final : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : _type(type) {}
    ~RigidBody() override;

    BodyType Type() const { return _type; }

    /// Units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// The share of its velocity that it loses in a second, roughly.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    /// Changes the velocity by the impulse over the mass.
    void AddImpulse(Vec2 impulse);

    Vec2 Position() const { return Object().Position(); }
    /// Teleports it. Queries see this at once, whereas they see a move of the object from the next step on.
    void SetPosition(Vec2 position);
    /// Travels there during the next step, pushing and blocked as usual. Its own velocity is kept for afterwards.
    void MoveTo(Vec2 position) { _destination = position; }
    /// A tween that leads it there by `MoveTo`.
    Tween TweenMove(Vec2 position, float duration);

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class TriggerSweeper;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    b2Body& Body();
    void ApplyMass();
    /// Puts the body where the object is, if something else has moved that.
    void FollowObject();
    void TakeObjectPose();
    void BeforeStep();
    void AfterStep();
    void Interpolate(float shareOfStep);

    BodyType _type;
    float _mass = 1;
    float _drag = 0;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::size_t _place = 0;
    /// The object's pose when the two last agreed.
    Vec3 _position{0};
    Vec3 _localPosition{0};
    std::uint32_t _revision = 0;
    /// Counts the times that something other than the simulation changed the object's pose, or its position.
    std::uint32_t _poseChanges = 0;
    std::uint32_t _teleports = 0;
    /// How far the last step moved it, in the world and in its parent's space.
    Vec2 _lastStep{0};
    Vec2 _lastLocalStep{0};
    std::optional<Vec2> _destination;
    Vec2 _ownVelocity{0};
    bool _hasTweens = false;
};

}  // namespace Engine
