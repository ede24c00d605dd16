#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Keeps the target up to date, but never changes it during an attack. It fails when no opponent is left.
class SearchTarget final : public UnitTask<> {
    TaskStatus OnTick() override;
};

}  // namespace Game::_BehaviourTree
