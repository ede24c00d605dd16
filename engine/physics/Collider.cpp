/*
 * Keeps a collider's shape in step with its object. A solid has a Box2D fixture, on its body or on
 * the world's ground, that is rebuilt when its shape relative to that body changes. A trigger has
 * no fixture, and instead gathers the world shapes it passes through in `_path` for the world's
 * sweeper. Enabling registers the collider and attaches it to a body, a new parent attaches it
 * again, and disabling undoes both.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// The object's pose as seen from an ancestor's position and turn, but at the world's scale.
Pose PoseBelow(const SceneObject& top, const SceneObject* object) {
    // Only the scale of `top` is kept, since a Box2D body has a position and a turn but no scale.
    // With `top` at scale 2, a child at local x 3 lands at x 6.
    if (!object || object == &top) return {.scale = top.WorldPose().scale};
    return PoseBelow(top, object->Parent()) * object->LocalPose();
}

b2Fixture* CreateFixture(b2Body& body, const Shape& shape, Collider& collider) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (shape.IsCircle()) {
        circle.m_p = ToBox2d(shape.centre);
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    } else {
        // A box with no width or height would not make a valid polygon, so each half size has a
        // small minimum.
        const Vec2 halfSize = glm::max(shape.halfSize, b2_linearSlop);
        box.SetAsBox(halfSize.x, halfSize.y, ToBox2d(shape.centre), std::atan2(shape.axis.y, shape.axis.x));
        fixture.shape = &box;
    }
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Box2D clones the shape, so the locals above may go out of scope.
    return body.CreateFixture(&fixture);
}

}  // namespace

Collider::Collider(const Shape& local, ColliderKind kind) : _local(local), _kind(kind) {}

RigidBody* Collider::AttachedBody() const {
    return _body.Get();
}

SceneObject& Collider::Owner() const {
    return _body ? _body->Object() : Object();
}

void Collider::SetOffset(Vec2 offset) {
    Shape local = _local;
    local.centre = offset;
    SetLocalShape(local);
}

Shape Collider::SimulatedShape() const {
    if (!_fixture) return WorldShape();
    const b2Transform& frame = _fixture->GetBody()->GetTransform();
    // The cosine and sine are the body's x axis. For a body at (10, 0) turned by 90 degrees, the
    // axis is (0, 1) and a fixed centre of (2, 0) comes out at (10, 2).
    const Vec2 axis(frame.q.c, frame.q.s);
    return {FromBox2d(frame.p) + Turned(_fixed.centre, axis), Turned(_fixed.axis, axis), _fixed.halfSize,
            _fixed.radius};
}

void Collider::SetLocalShape(const Shape& local) {
    _local = local;
    // A new size or offset is not motion, so the old shapes must not be swept together with the
    // new one.
    _path.clear();
    if (_fixture) RefreshFixture();
}

void Collider::OnEnable() {
    _world = &PhysicsWorld::Current();
    _activation = _world->NewActivation();
    (IsTrigger() ? _world->triggers : _world->solids).Add(*this, _place);
    Reattach();
}

void Collider::OnDisable() {
    _activation = 0;
    (IsTrigger() ? _world->triggers : _world->solids).Remove(_place);
    RemoveFixture();
    _path.clear();
    _touching.clear();
}

void Collider::NotePose() {
    if (RigidBody* body = _body.Get()) {
        body->FollowObject();
        // A teleport starts the path afresh, so that nothing along the jump counts as passed.
        if (std::exchange(_bodyTeleports, body->_teleports) != body->_teleports) _path.clear();
    }
    const Shape now = WorldShape();
    if (IsFinite(now.centre) && (_path.empty() || now != _path.back())) _path.push_back(now);
}

void Collider::FinishMotion() {
    if (!Object().IsActiveInHierarchy()) return;
    NotePose();
    _world->Sweeper().Sweep(*this, TriggerSweeper::When::BetweenSteps);
    _world->Sweeper().Deliver();
}

Shape Collider::PlacedAt(const Pose& pose) const {
    // When the object's right points straight along z, nothing of it is left in the plane, and the
    // world's right stands in below.
    const Vec2 axis = Normalized(Vec2(pose.rotation * kRight));
    // Mirroring does not change a size: a half size of 1 at scale -2 becomes 2. A radius of 0.5 at
    // scale (1, 3) becomes 1.5.
    const Vec2 scale = glm::abs(Vec2(pose.scale));
    return {pose.TransformPoint(Vec3(_local.centre, 0)), axis == Vec2(0) ? Vec2(kRight) : axis,
            glm::abs(_local.halfSize) * scale, std::abs(_local.radius) * std::max(scale.x, scale.y)};
}

void Collider::NoteStep() {
    if (_path.empty()) return;
    const RigidBody* body = _body.Get();
    const bool hasMoved = body && (body->_lastStep != Vec2(0) || body->AngularVelocity() != 0);
    _path.push_back(hasMoved ? WorldShape() : Shape(_path.back()));
}

void Collider::Reattach() {
    if (_activation == 0) return;
    // Must come before `_body` changes, because it has the old body's mass applied again.
    RemoveFixture();
    _path.clear();
    _body = Object().GetInParents<RigidBody>();
    if (!IsTrigger()) RefreshFixture();
}

void Collider::FollowObject() {
    // Comparing revisions spares working out the shape when nothing has moved. A solid still
    // without a fixture tries again each time.
    if (!_fixture || _revision != PlacementRevision()) RefreshFixture();
    RefreshFilter();
}

std::uint32_t Collider::PlacementRevision() const {
    const RigidBody* body = _body.Get();
    return body ? body->_poseChanges + RevisionBelow(&body->Object(), &Object()) : RevisionBelow(nullptr, &Object());
}

void Collider::RefreshFixture() {
    RigidBody* body = _body.Get();
    _revision = PlacementRevision();
    const Shape shape = body ? PlacedAt(PoseBelow(body->Object(), &Object())) : WorldShape();
    // An equal shape keeps its fixture, so a body's own motion rebuilds nothing. A shape that is
    // not finite is not passed to Box2D, and any earlier fixture stays.
    if ((_fixture && shape == _fixed) || !IsFinite(shape.centre) || !std::isfinite(shape.Reach())) return;
    RemoveFixture();
    _fixed = shape;
    _fixture = CreateFixture(body ? body->Body() : _world->Ground(), shape, *this);
    RefreshFilter();
}

void Collider::RefreshFilter() {
    if (!_fixture) return;
    const int layer = Object().Layer();
    b2Filter filter;
    // Layer 3 gives the bit 8. A layer outside the mask gets no bit, which also avoids shifting by
    // a bad amount.
    filter.categoryBits = HasLayer(kAllLayers, layer) ? static_cast<std::uint16_t>(1 << layer) : 0;
    filter.maskBits = static_cast<std::uint16_t>(_world->Meets(layer));
    const b2Filter& current = _fixture->GetFilterData();
    if (filter.categoryBits != current.categoryBits || filter.maskBits != current.maskBits) {
        // Setting a filter makes Box2D look at the fixture's contacts again, so it is done only on
        // a change.
        _fixture->SetFilterData(filter);
    }
}

void Collider::RemoveFixture() {
    if (!_fixture) return;
    b2Fixture* fixture = std::exchange(_fixture, nullptr);
    fixture->GetBody()->DestroyFixture(fixture);
    // Box2D has just worked the mass out anew from the remaining fixtures.
    if (_body) _body->ApplyMass();
}

}  // namespace Engine
