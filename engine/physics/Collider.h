#pragma once

#include <vector>

#include "engine/animation/MotionWitness.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace Engine {

class Collider;
class PhysicsWorld;
class RigidBody;

/// For a component on a trigger's object; or, when none there listens, on the object of the trigger's body.
class TriggerListener {
public:
    /// The trigger has begun to touch a solid collider. Comes after the step, nearest first, and only while both are
    /// still active; anything may be done here.
    virtual void OnTriggerBegin(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

/// For a component on a collider's object.
class ColliderClickListener {
public:
    /// A touch has begun on the collider, and no UI covers that point.
    virtual void OnColliderClick() = 0;

protected:
    ~ColliderClickListener() = default;
};

enum class ColliderKind {
    /// Blocks other solids, and is found by triggers and queries.
    Solid,
    /// Blocks nothing and is found by nothing but clicks. It senses every solid along its whole way, however fast it
    /// flies or spins.
    Trigger
};

/// A shape on its object's layer that follows the object's position, turn and scale. It belongs to the nearest
/// `RigidBody` on the object or above it; a solid without one is static.
class Collider : public Component, public MotionWitness {
public:
    bool IsTrigger() const { return _kind == ColliderKind::Trigger; }
    /// Null for a static collider. It stays known while the collider is inactive.
    RigidBody* AttachedBody() const;
    /// The attached body's object, or else its own.
    SceneObject& Owner() const;

    /// The shape's centre in the object's space.
    Vec2 Offset() const { return _local.centre; }
    void SetOffset(Vec2 offset);
    Shape WorldShape() const { return PlacedAt(Object().WorldPose()); }
    /// Where the simulation has an active solid, which lags behind a moved object until the next step.
    Shape SimulatedShape() const;

    /// Visits the running components that are a `Listener`: those on its object, or else those on its body's. Says
    /// whether there was one.
    template <class Listener, class Visit>
    bool ForEachListener(Visit visit) const {
        return VisitListeners<Listener>(Object(), visit) ||
               (&Owner() != &Object() && VisitListeners<Listener>(Owner(), visit));
    }

protected:
    Collider(const Shape& local, ColliderKind kind);

    const Shape& LocalShape() const { return _local; }
    void SetLocalShape(const Shape& local);

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class TriggerSweeper;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Reattach(); }

    bool WantsMotion() const override { return IsTrigger(); }
    void NotePose() override;
    void FinishMotion() override;

    template <class Listener, class Visit>
    static bool VisitListeners(const SceneObject& object, Visit& visit) {
        bool hasListener = false;
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            auto* listener = component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr;
            if (listener) visit(*listener);
            hasListener |= listener != nullptr;
        }
        return hasListener;
    }

    Shape PlacedAt(const Pose& pose) const;
    /// Ends the path with the stretch that the step has moved it, even if that is none.
    void NoteStep();
    void Reattach();
    /// Brings a solid up to date with its object's pose and layer.
    void FollowObject();
    std::uint32_t PlacementRevision() const;
    void RefreshFixture();
    void RefreshFilter();
    void RemoveFixture();

    Shape _local;
    ColliderKind _kind;
    PhysicsWorld* _world = nullptr;
    Handle<RigidBody> _body;
    std::size_t _place = 0;
    /// Differs for each collider and each time that it is enabled; 0 while it is not.
    std::uint64_t _activation = 0;

    // Of a solid.
    b2Fixture* _fixture = nullptr;
    /// In the body's space, or the world's.
    Shape _fixed;
    std::uint32_t _revision = 0;

    // Of a trigger.
    /// Where it has been since it was last swept, from the first pose to the latest.
    std::vector<Shape> _path;
    /// The activations of the solids that it touches.
    std::vector<std::uint64_t> _touching;
    std::uint32_t _bodyTeleports = 0;
};

/// Under an uneven scale it takes the larger of x and y.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, ColliderKind kind = ColliderKind::Solid)
        : Collider(Shape::Circle(Vec2(0), radius), kind) {}

    float Radius() const { return LocalShape().radius; }
    void SetRadius(float radius) { SetLocalShape(Shape::Circle(Offset(), radius)); }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), ColliderKind kind = ColliderKind::Solid)
        : Collider({.halfSize = size * 0.5f}, kind) {}

    Vec2 Size() const { return LocalShape().halfSize * 2.0f; }
    void SetSize(Vec2 size) { SetLocalShape({.centre = Offset(), .halfSize = size * 0.5f}); }
};

}  // namespace Engine
