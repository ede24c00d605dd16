#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Finds the solids that triggers begin to touch along their paths, and tells the listeners. Box2D's own sensors only
/// look where a step ends, so they pass through thin targets, and a kinematic one never sees a static solid.
class TriggerSweeper {
public:
    /// Whether the last stretch of a path was travelled during a step, in which the solids have moved too.
    enum class When { AfterStep, BetweenSteps };

    explicit TriggerSweeper(PhysicsWorld& world) : _world(world) {}

    /// Queues the trigger's new contacts, earliest first, and shortens its path to the last pose.
    void Sweep(Collider& trigger, When when);
    /// Listeners may sweep and deliver in turn.
    void Deliver();

private:
    struct Contact {
        /// Stretches along the path.
        float time;
        Collider* trigger;
        Collider* solid;
        std::uint64_t triggerActivation;
        std::uint64_t solidActivation;
    };

    /// Says whether the two touch at the end of the path.
    bool SweepAgainst(Collider& trigger, Collider& solid, When when);
    static bool IsStillOn(const Contact& contact);

    PhysicsWorld& _world;
    std::vector<Contact> _contacts;
    /// Those before it are being delivered.
    std::size_t _firstWaiting = 0;
    std::vector<std::uint64_t> _touching;
};

}  // namespace Engine
