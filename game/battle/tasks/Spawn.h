#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Plays the spawn animation and waits for it, once in a unit's life.
class Spawn final : public UnitTask<> {
    void OnStart() override;
    TaskStatus OnTick() override;

    float _waitTime = 0;
    bool _isSpawned = false;
};

}  // namespace Game::_BehaviourTree
