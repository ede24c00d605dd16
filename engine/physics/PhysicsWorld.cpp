/*
 * Runs the launch's Box2D simulation from three phases of the application: clicks are routed in
 * the input phase, the simulation advances in the physics phase, and draw offsets are set in the
 * layout phase. A step first brings bodies, solids and triggers up to date, lets Box2D move the
 * bodies, copies the result to the objects, and then sweeps the triggers.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return LaunchState<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _layers(LaunchState<LayerTable>()) {
    const b2BodyDef ground;
    _ground = _simulation.CreateBody(&ground);
    _simulation.SetAllowSleeping(false);

    App().On(Phase::Input).Add([this] { RouteClicks(); });
    App().On(Phase::Physics).Add([this] { Step(); });
    App().On(Phase::Layout).Add([this] { Interpolate(); });
}

void PhysicsWorld::Step() {
    bodies.ForEach([](RigidBody& body) { body.BeforeStep(); });
    solids.ForEach([](Collider& solid) { solid.FollowObject(); });
    triggers.ForEach([](Collider& trigger) { trigger.NotePose(); });

    _simulation.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);

    bodies.ForEach([](RigidBody& body) { body.AfterStep(); });
    // By now every body has taken its new pose, so each sweep sees the solids where the step left
    // them.
    triggers.ForEach([this](Collider& trigger) {
        trigger.NoteStep();
        _sweeper.Sweep(trigger, TriggerSweeper::When::AfterStep);
    });
    // Listeners run only after the last sweep, so whatever they move or destroy cannot alter which
    // contacts this step finds.
    _sweeper.Deliver();
}

void PhysicsWorld::Interpolate() {
    const auto share = static_cast<float>(App().GetClock().stepBacklog / Time::kPhysicsStep);
    bodies.ForEach([share](RigidBody& body) { body.Interpolate(share); });
}

void PhysicsWorld::RouteClicks() {
    for (const InputEvent& event : App().GetInput().Events()) {
        if (event.kind == InputEvent::Kind::TouchBegan && !App().IsPaused()) Click(event.position);
    }
}

void PhysicsWorld::Click(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Shape point = Shape::Circle(camera->ScreenToWorld(screenPoint), 0);
    if (!camera->VisibleRect().Contains(point.centre)) return;

    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const auto consider = [&](Collider& collider) {
        const Shape shape = collider.WorldShape();
        const float distance = glm::distance(shape.centre, point.centre);
        // The empty visit serves only for its result: a collider that fails it is passed over and
        // cannot hide one that listens. On equal distances the first one considered wins, so
        // solids go before triggers.
        if (distance < nearestDistance && Separation(point, shape) <= 0 &&
            collider.ForEachListener<ColliderClickListener>([](ColliderClickListener&) {})) {
            nearest = &collider;
            nearestDistance = distance;
        }
    };
    solids.ForEach(consider);
    triggers.ForEach(consider);

    if (!nearest || PointerRouter::Current().Covers(screenPoint)) return;
    nearest->ForEachListener<ColliderClickListener>(
        [&](ColliderClickListener& listener) { Guarded(&nearest->Object(), [&] { listener.OnColliderClick(); }); });
}

}  // namespace Engine
