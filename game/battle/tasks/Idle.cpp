/*
 * Stops the body once at the start, then counts time until a search is due, and keeps running if
 * that finds nobody.
 */
#include "game/battle/tasks/Idle.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace Game::_BehaviourTree {

void Idle::OnStart() {
    _entityView->ChangeAnimationState(StateEnum::Idle, true, false);
    _entityView->Rigidbody2D().SetVelocity(Vec2(0));
    IdleTask::OnStart();
}

TaskStatus Idle::OnTick() {
    EntityView& view = *_entityView;
    // The timer belongs to the view, and SearchTarget counts with the same one.
    view.searchTargetTimer += Time::Delta();
    if (view.searchTargetTimer < view.searchTargetInterval) return TaskStatus::Running;
    return SearchNow() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace Game::_BehaviourTree
