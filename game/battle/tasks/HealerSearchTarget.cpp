/*
 * Tests the current patient first, so a search runs only if that one is gone or fully healed. If
 * the search finds nobody, the unit falls back to its idle animation.
 */
#include "game/battle/tasks/HealerSearchTarget.h"

#include "game/battle/IEntity.h"

namespace Game::_BehaviourTree {

TaskStatus HealerSearchTarget::OnTick() {
    const auto patient = _entityView->GetTarget();
    if ((patient && !patient->IsFullHealth()) || SearchNow()) return TaskStatus::Success;
    _entityView->ChangeAnimationState(StateEnum::Idle, true, false);
    return TaskStatus::Failure;
}

}  // namespace Game::_BehaviourTree
