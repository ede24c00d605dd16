/*
 * Plays the spawn animation and waits out its length, then notes in a tree variable that this is
 * done. A later start finds the note and succeeds on its first tick.
 */
#include "game/battle/tasks/Spawn.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"

namespace Game::_BehaviourTree {

void Spawn::OnStart() {
    _isSpawned = Tree().GetVariable<bool>(EntityView::kSpawnedVariable);
    if (_isSpawned) return;
    _entityView->ChangeAnimationState(StateEnum::Spawn, false, true);
    // Read after the change of state, because the length wanted is that of the spawn animation.
    _waitTime = _entityView->animator->CurrentStateLength();
}

TaskStatus Spawn::OnTick() {
    if (_isSpawned) return TaskStatus::Success;
    if (_waitTime > 0) {
        _waitTime -= Time::Delta();
        return TaskStatus::Running;
    }
    _isSpawned = true;
    Tree().SetVariable(EntityView::kSpawnedVariable, true);
    return TaskStatus::Success;
}

}  // namespace Game::_BehaviourTree
