/*
 * Fetches the target afresh on each tick, so it fails once that is gone. Facing is tested before
 * turning, so a unit that already faces its target succeeds without moving.
 */
#include "game/battle/tasks/RotateTowardTarget.h"

#include "engine/scene/Time.h"
#include "game/battle/tasks/Turning.h"

namespace Game::_BehaviourTree {

TaskStatus RotateTowardTarget::OnTick() {
    const auto target = _entityView->GetTarget();
    if (!target) return TaskStatus::Failure;
    if (_entityView->IsFacingTarget()) return TaskStatus::Success;
    TurnToward(*_entityView, *target, Time::kPhysicsStep);
    return TaskStatus::Running;
}

}  // namespace Game::_BehaviourTree
