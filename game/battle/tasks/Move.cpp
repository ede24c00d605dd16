/*
 * Steers the unit toward its target. The work is done in OnPhysicsStep, which stores a status that
 * OnTick merely reports. Turning and walking are decided separately, so a unit out of range can do
 * both in one step, while one in range only turns.
 */
#include "game/battle/tasks/Move.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/tasks/Turning.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/config/GameConfigs.h"

namespace Game::_BehaviourTree {

TaskStatus Move::Approach() {
    EntityView& view = *_entityView;
    const auto target = view.GetTarget();
    if (!target) return TaskStatus::Failure;
    const bool isFacing = view.IsFacingTarget();
    const bool isInRange = view.IsTargetInRange();
    if (isFacing && isInRange) return TaskStatus::Success;

    if (!isFacing) TurnToward(view, *target, Time::kPhysicsStep);
    if (!isInRange) Walk(target->GetPosition());
    view.ChangeAnimationState(StateEnum::Move, true, false);
    // The turning animation is for a unit that is in range and so stands still. A positive facing
    // angle gives -1, which is clockwise, and a walking unit gets 0.
    view.animator->SetInteger(kTurning, isInRange ? -static_cast<int>(glm::sign(view.GetSignTargetFacingAngle())) : 0);
    return TaskStatus::Running;
}

void Move::Walk(const Vec3& destination) {
    EntityView& view = *_entityView;
    const float speed = view.entity->GetAttribute()->GetMoveSpeed();
    // Returns before the division by speed below.
    if (speed == 0) return;

    const GameConfigs& configs = BehaviourBase::Configs();
    const Vec2 direction = Normalized(destination - view.Object().Position());
    // The smoothed direction and its rate of change are kept on the view, so each step continues
    // from the last and the unit bends its path instead of snapping round.
    view.moveDirection = SmoothDamp(view.moveDirection, direction, view.smoothMovementVelocity, configs.MoveSmoothTime,
                                    Time::kPhysicsStep);
    RigidBody& body = view.Rigidbody2D();
    // The curve is read at the share of full speed already reached: at velocity 1 with a move
    // speed of 2, that is 0.5.
    const float force = configs.ForceCurve.Evaluate(glm::length(body.Velocity()) / speed);
    body.SetVelocity(Normalized(view.moveDirection) * speed * force);
}

void Move::OnEnd() {
    // Without this the animator would keep the last turn after the task has ended.
    _entityView->animator->SetInteger(kTurning, 0);
}

}  // namespace Game::_BehaviourTree
