/*
 * Keeps a scene object and its Box2D body in agreement. Before a step, the body takes over any
 * pose that something else gave the object, and a destination becomes the velocity that reaches it
 * in one step. After the step, the object takes the body's position, and its angle if it is
 * turning. Both directions rely on the pose and revision noted when the two last agreed. The Box2D
 * body is made on first need and lasts until the destructor, disabled whenever the component is.
 */
#include "engine/physics/RigidBody.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// A position that has been through a parent's space and back is this close to what it was.
constexpr float kRoundingError = 0.0001f;
constexpr float kLeastMass = 0.0001f;

/// One such value would spread to every body that this one touches.
void RequireFinite(Vec2 value) {
    if (!IsFinite(value)) throw std::invalid_argument("A body was given a value that is not finite");
}

}  // namespace

RigidBody::~RigidBody() {
    if (!_body) return;
    // A collider whose ancestor was moved elsewhere can outlive the body.
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Box2D destroys the fixtures along with their body, so this pointer would dangle.
        ColliderOf(*fixture)._fixture = nullptr;
    }
    _world->Simulation().DestroyBody(_body);
}

Vec2 RigidBody::Velocity() const {
    return _body ? FromBox2d(_body->GetLinearVelocity()) : Vec2(0);
}

void RigidBody::SetVelocity(Vec2 velocity) {
    RequireFinite(velocity);
    Body().SetLinearVelocity(ToBox2d(velocity));
}

float RigidBody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * kRadToDeg : 0;
}

void RigidBody::SetAngularVelocity(float degrees) {
    RequireFinite(Vec2(degrees));
    Body().SetAngularVelocity(degrees * kDegToRad);
}

void RigidBody::SetMass(float mass) {
    RequireFinite(Vec2(mass));
    // `AddImpulse` divides by the mass, so it must stay above zero; 0 or a negative mass becomes
    // 0.0001.
    _mass = std::max(mass, kLeastMass);
    ApplyMass();
}

void RigidBody::SetDrag(float drag) {
    RequireFinite(Vec2(drag));
    _drag = std::max(drag, 0.0f);
    // This creates the body if need be, because `Body` does not apply the drag itself. The mass
    // can wait, since `Body` does apply that.
    Body().SetLinearDamping(_drag);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (_type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / _mass);
}

void RigidBody::SetPosition(Vec2 position) {
    RequireFinite(position);
    Object().SetPosition({position, Object().Position().z});
    if (IsRunning()) FollowObject();
}

Tween RigidBody::TweenMove(Vec2 position, float duration) {
    _hasTweens = true;
    return Tweens::Value(
        *this, [this] { return Position(); }, [this](Vec2 now) { MoveTo(now); }, position, duration);
}

void RigidBody::OnCreate() {
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->Reattach();
}

void RigidBody::OnEnable() {
    Body();
    // The pose is taken before the body is enabled, so it joins the simulation at the object's
    // place and not where it was last disabled.
    TakeObjectPose();
    _body->SetEnabled(true);
    _world->bodies.Add(*this, _place);
    _destination.reset();
}

void RigidBody::OnDisable() {
    _world->bodies.Remove(_place);
    _body->SetEnabled(false);
    _body->SetLinearVelocity({0, 0});
    _body->SetAngularVelocity(0);
    _lastStep = _lastLocalStep = Vec2(0);
    Object().SetDrawOffset(Vec2(0));
    if (std::exchange(_hasTweens, false)) Tweens::Kill(*this);
}

b2Body& RigidBody::Body() {
    if (_body) return *_body;
    b2BodyDef definition;
    definition.type = _type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.fixedRotation = true;
    definition.enabled = false;
    _world = &PhysicsWorld::Current();
    _body = _world->Simulation().CreateBody(&definition);
    ApplyMass();
    return *_body;
}

void RigidBody::ApplyMass() {
    const b2MassData mass{_mass, {0, 0}, 0};
    if (_body) _body->SetMassData(&mass);
}

void RigidBody::FollowObject() {
    // The sum covers the object and all its ancestors, so moving a parent is noticed too.
    if (_body && _revision != RevisionBelow(nullptr, &Object())) TakeObjectPose();
}

void RigidBody::TakeObjectPose() {
    const Pose pose = Object().WorldPose();
    const float angle = AngleZ(pose.rotation) * kDegToRad;
    // Noted even if the pose is refused below: the body then stays where it was, and the same pose
    // is not tried again each step.
    _revision = RevisionBelow(nullptr, &Object());
    ++_poseChanges;
    if (!IsFinite(pose.position) || !std::isfinite(angle)) return;

    // A smaller difference may be mere rounding, and must not cancel a destination or count as a
    // teleport. The body still takes the new position.
    if (glm::distance(Vec2(pose.position), Vec2(_position)) > kRoundingError) {
        ++_teleports;
        _lastStep = _lastLocalStep = Vec2(0);
        _destination.reset();
    }
    _position = pose.position;
    _localPosition = Object().LocalPosition();
    _body->SetTransform(ToBox2d(_position), angle);
}

void RigidBody::BeforeStep() {
    FollowObject();
    if (_destination && !IsFinite(*_destination)) _destination.reset();
    if (!_destination) return;
    _ownVelocity = Velocity();
    const float againstDrag = _type == BodyType::Dynamic ? 1 + _drag * Time::kPhysicsStep : 1;
    // Box2D's damping divides the velocity by 1 + drag * step before it moves the body, so the
    // same factor is put in first. With a drag of 2 and a step of 0.02 seconds, both are 1.04 and
    // cancel out.
    _body->SetLinearVelocity(ToBox2d((*_destination - Vec2(_position)) * (againstDrag / Time::kPhysicsStep)));
}

void RigidBody::AfterStep() {
    // The travelling velocity served for one step only, so the body's own comes back even if
    // something blocked the way.
    if (std::exchange(_destination, std::nullopt)) _body->SetLinearVelocity(ToBox2d(_ownVelocity));

    const Vec2 position = FromBox2d(_body->GetPosition());
    const bool turns = _body->GetAngularVelocity() != 0;
    _lastStep = position - Vec2(_position);
    _lastLocalStep = Vec2(0);
    if (_lastStep == Vec2(0) && !turns) return;

    _position = {position, _position.z};
    Object().SetPosition(_position);
    if (turns) Object().SetRotation(RotationZ(_body->GetAngle() * kRadToDeg));
    _lastLocalStep = Object().LocalPosition() - _localPosition;
    _localPosition = Object().LocalPosition();
    // Writing the pose above raised the revision as well; if it were not noted last,
    // `FollowObject` would take the body's own step for an outside move.
    _revision = RevisionBelow(nullptr, &Object());
}

void RigidBody::Interpolate(float shareOfStep) {
    const bool wasMoved = Object().LocalPosition() != _localPosition;
    // At a share of 0.25 the offset is -0.75 of the last step, which draws the object a quarter of
    // the way from its previous position to its present one. An object that was moved since is
    // drawn where it stands.
    Object().SetDrawOffset(wasMoved ? Vec2(0) : _lastLocalStep * (shareOfStep - 1));
}

}  // namespace Engine
