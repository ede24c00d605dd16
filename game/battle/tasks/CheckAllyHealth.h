#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Succeeds when the unit has a target that is wounded.
class CheckAllyHealth final : public UnitTask<> {
    void OnStart() override;
    TaskStatus OnTick() override { return _taskStatus; }

    TaskStatus _taskStatus = TaskStatus::Failure;
};

}  // namespace Game::_BehaviourTree
