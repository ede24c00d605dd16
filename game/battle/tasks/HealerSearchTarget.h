#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Keeps a patient who is still wounded, or else finds another. It fails when nobody needs healing.
class HealerSearchTarget final : public UnitTask<> {
    TaskStatus OnTick() override;
};

}  // namespace Game::_BehaviourTree
