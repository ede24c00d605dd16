/*
 * Keeps running for as long as there is a target or an attack, and never reports success.
 */
#include "game/battle/tasks/SearchTarget.h"

#include "engine/scene/Time.h"

namespace Game::_BehaviourTree {

TaskStatus SearchTarget::OnTick() {
    EntityView& view = *_entityView;
    if (view.IsAttacking) return TaskStatus::Running;
    view.searchTargetTimer += Time::Delta();
    // Without a target the unit searches at once instead of waiting for the interval.
    if (view.searchTargetTimer < view.searchTargetInterval && view.GetTarget()) return TaskStatus::Running;
    return SearchNow() ? TaskStatus::Running : TaskStatus::Failure;
}

}  // namespace Game::_BehaviourTree
