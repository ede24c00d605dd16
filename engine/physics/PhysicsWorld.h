#pragma once

#include <box2d/box2d.h>

#include "engine/physics/LayerTable.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerSweeper.h"
#include "engine/scene/RunningList.h"

namespace Engine {

inline b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Changes whenever the pose of the object, or of an ancestor below `top`, is set.
inline std::uint32_t RevisionBelow(const SceneObject* top, const SceneObject* object) {
    std::uint32_t sum = 0;
    for (; object && object != top; object = object->Parent()) sum += object->Revision();
    return sum;
}

/// The launch's simulation, for this folder's own use. Box2D holds the bodies and the solids, and never calls game
/// code, so anything may be changed at any time.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();

    b2World& Simulation() { return _simulation; }
    /// Carries the static solids.
    b2Body& Ground() { return *_ground; }
    TriggerSweeper& Sweeper() { return _sweeper; }
    LayerMask Meets(int layer) const { return _layers.Meets(layer); }
    std::uint64_t NewActivation() { return ++_lastActivation; }

    // These visit at least every solid on those layers that reaches the area or the line, until `visit` returns false.

    template <class Visit>
    void ForSolidsIn(const Rect& area, LayerMask mask, Visit visit) const {
        Visitor<Visit> visitor{BroadPhase(), mask, visit};
        BroadPhase().Query(&visitor, b2AABB{ToBox2d(area.min), ToBox2d(area.max)});
    }

    template <class Visit>
    void ForSolidsAlong(Vec2 from, Vec2 to, LayerMask mask, Visit visit) const {
        if (glm::dot(to - from, to - from) < b2_epsilon) return ForSolidsIn({from, from}, mask, visit);
        Visitor<Visit> visitor{BroadPhase(), mask, visit};
        BroadPhase().RayCast(&visitor, b2RayCastInput{ToBox2d(from), ToBox2d(to), 1});
    }

    RunningList<RigidBody> bodies;
    RunningList<Collider> solids;
    RunningList<Collider> triggers;

private:
    template <class Visit>
    struct Visitor {
        bool QueryCallback(int proxy) {
            Collider& solid = ColliderOf(*static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
            return !HasLayer(mask, solid.Object().Layer()) || visit(solid);
        }
        float RayCastCallback(const b2RayCastInput& ray, int proxy) {
            return QueryCallback(proxy) ? ray.maxFraction : 0;
        }

        const b2BroadPhase& broadPhase;
        LayerMask mask;
        Visit& visit;
    };

    const b2BroadPhase& BroadPhase() const { return _simulation.GetContactManager().m_broadPhase; }
    void Step();
    void Interpolate();
    void RouteClicks();
    void Click(Vec2 screenPoint);

    const LayerTable& _layers;
    b2World _simulation{b2Vec2(0, 0)};
    b2Body* _ground;
    TriggerSweeper _sweeper{*this};
    std::uint64_t _lastActivation = 0;
};

}  // namespace Engine
