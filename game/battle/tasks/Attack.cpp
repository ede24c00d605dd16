/*
 * Starts the weapon's attack and the animation together, then keeps turning toward the target
 * until the weapon's callback reports the end. The body's mass and drag are raised in OnStart and
 * put back in OnEnd, so the two must stay paired.
 */
#include "game/battle/tasks/Attack.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/battle/tasks/Turning.h"
#include "game/battle/weapons/WeaponView.h"

namespace Game::_BehaviourTree {
namespace {

constexpr float kFirmness = 20;

}  // namespace

void Attack::OnStart() {
    EntityView& view = *_entityView;
    _taskStatus = TaskStatus::Running;
    view.weaponView->StartAttack([this] {
        _taskStatus = TaskStatus::Success;
        _entityView->IsAttacking = false;
    });
    view.ChangeAnimationState(StateEnum::Attack, false, false);
    view.IsAttacking = true;

    RigidBody& body = view.Rigidbody2D();
    body.SetVelocity(Vec2(0));
    // Saved before the increase. A mass of 1 becomes 20 for the attack and goes back to 1 after
    // it.
    _mass = body.Mass();
    _drag = body.Drag();
    body.SetMass(_mass * kFirmness);
    body.SetDrag(_drag * kFirmness);
}

TaskStatus Attack::OnTick() {
    const auto target = _entityView->GetTarget();
    // Losing the target ends the task before the callback has come.
    if (!target) return TaskStatus::Failure;
    TurnToward(*_entityView, *target, Time::Delta());
    return _taskStatus;
}

void Attack::OnEnd() {
    _entityView->Rigidbody2D().SetMass(_mass);
    _entityView->Rigidbody2D().SetDrag(_drag);
}

}  // namespace Game::_BehaviourTree
