#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Turns on the spot until the unit faces its target.
class RotateTowardTarget final : public UnitTask<> {
    TaskStatus OnTick() override;
};

}  // namespace Game::_BehaviourTree
