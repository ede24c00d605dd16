/*
 * Finds the solids that a trigger touches along its recorded poses and tells its listeners of each
 * new contact. Sweeping only queues the contacts, sorted by time within one trigger's sweep;
 * delivery comes later and skips those whose trigger or solid is no longer on. Colliders are
 * matched by activation number, so one that has been given a new number counts as another.
 */
#include "engine/physics/TriggerSweeper.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Sweep.h"
#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

/// A contact lasts until the gap is wider than this, so that a jostling crowd does not begin it over and over.
constexpr float kPartingGap = 0.02f;

}  // namespace

void TriggerSweeper::Sweep(Collider& trigger, When when) {
    auto& path = trigger._path;
    if (path.empty()) return;
    // Doubling a lone pose gives the loops one stretch of no length, so a trigger at rest is
    // tested too.
    if (path.size() == 1) path.push_back(path.back());

    Rect bounds = path.front().Bounds();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Rect stretch = SweptBounds(path[i - 1], path[i]);
        bounds = {glm::min(bounds.min, stretch.min), glm::max(bounds.max, stretch.max)};
    }

    const auto first = std::ssize(_contacts);
    const RigidBody* ownBody = trigger.AttachedBody();
    _touching.clear();
    _world.ForSolidsIn(bounds, _world.Meets(trigger.Object().Layer()), [&](Collider& solid) {
        const bool isOwn = ownBody ? solid.AttachedBody() == ownBody : &solid.Object() == &trigger.Object();
        if (!isOwn && SweepAgainst(trigger, solid, when)) _touching.push_back(solid._activation);
        return true;
    });
    // Replaced only after the search, because `SweepAgainst` still reads the previous sweep's
    // list.
    trigger._touching = _touching;
    // The last pose stays as the start of the next sweep, so no part of the way falls between two
    // sweeps.
    path.erase(path.begin(), path.end() - 1);
    std::ranges::sort(_contacts.begin() + first, _contacts.end(), {},
                      [](const Contact& contact) { return std::pair(contact.time, contact.solidActivation); });
}

void TriggerSweeper::Deliver() {
    // Marks the queued contacts as taken: if a listener causes another delivery, that one starts
    // with the contacts added since.
    const std::size_t first = std::exchange(_firstWaiting, _contacts.size());
    for (std::size_t i = first, end = _contacts.size(); i < end; ++i) {
        // A copy, because a sweep caused by a listener may grow the vector and move its elements.
        const Contact contact = _contacts[i];
        if (!IsStillOn(contact)) continue;
        contact.trigger->ForEachListener<TriggerListener>([&](TriggerListener& listener) {
            // Asked again for each listener, as the one before may have switched off or destroyed
            // either collider.
            if (!IsStillOn(contact)) return;
            Guarded(&contact.trigger->Object(), [&] { listener.OnTriggerBegin(*contact.solid); });
        });
    }
    _contacts.resize(_firstWaiting = first);
}

bool TriggerSweeper::SweepAgainst(Collider& trigger, Collider& solid, When when) {
    const Shape obstacle = solid.SimulatedShape();
    const RigidBody* body = solid.AttachedBody();
    // The path as the solid saw it: all but the last pose were taken before it made its own step.
    const Vec2 shift = body && when == When::AfterStep ? body->_lastStep : Vec2(0);

    const auto& path = trigger._path;
    // A contact that lasts from the previous sweep starts as touching, so it is not reported again
    // unless the two part on the way.
    bool touches = std::ranges::find(trigger._touching, solid._activation) != trigger._touching.end();
    for (std::size_t i = 1; i < path.size(); ++i) {
        Shape from = path[i - 1];
        Shape to = path[i];
        from.centre += shift;
        if (i + 1 < path.size()) to.centre += shift;

        if (!touches) {
            const auto share = FirstTouch(from, to, obstacle);
            if (!share) continue;
            // The stretch's index plus the share orders contacts along the whole path: halfway
            // through the second stretch is 2.5.
            _contacts.push_back(
                {static_cast<float>(i) + *share, &trigger, &solid, trigger._activation, solid._activation});
        }
        // Judged at the stretch's end, so a solid that was passed right through is reported but
        // not remembered as touching.
        touches = Separation(to, obstacle) <= kPartingGap;
    }
    return touches;
}

bool TriggerSweeper::IsStillOn(const Contact& contact) {
    const auto isOn = [](const Collider& collider, std::uint64_t activation) {
        return collider._activation == activation && collider.Object().IsActiveInHierarchy() &&
               !collider.Object().IsBeingDestroyed();
    };
    return isOn(*contact.trigger, contact.triggerActivation) && isOn(*contact.solid, contact.solidActivation);
}

}  // namespace Engine
