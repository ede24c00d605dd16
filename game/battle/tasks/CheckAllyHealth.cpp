/*
 * Decides once, when the task starts. The ticks repeat that answer even if the target's health
 * changes meanwhile.
 */
#include "game/battle/tasks/CheckAllyHealth.h"

#include "game/battle/IEntity.h"

namespace Game::_BehaviourTree {

void CheckAllyHealth::OnStart() {
    const auto patient = _entityView->GetTarget();
    _taskStatus = patient && !patient->IsFullHealth() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Game::_BehaviourTree
