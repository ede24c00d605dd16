#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Plays one attack, whose animation works the weapon, and succeeds when that has ended. The unit stands firm
/// meanwhile, so that the crowd behind it does not shove it along.
class Attack final : public UnitTask<> {
    void OnStart() override;
    TaskStatus OnTick() override;
    void OnEnd() override;

    TaskStatus _taskStatus = TaskStatus::Running;
    float _mass = 0;
    float _drag = 0;
};

}  // namespace Game::_BehaviourTree
