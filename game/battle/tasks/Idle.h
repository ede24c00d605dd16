#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Stands still and looks for a target now and then. It succeeds once there is one.
class Idle final : public UnitTask<IdleTask> {
    void OnStart() override;
    TaskStatus OnTick() override;
    void OnEnd() override { _entityView->Reset(true); }
};

}  // namespace Game::_BehaviourTree
