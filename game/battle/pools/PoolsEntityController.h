#pragma once

#include "game/battle/pools/PoolController.h"
#include "game/battle/views/EntityView.h"

namespace Game::ObjectPooling {

class EntityPool final : public ObjectPool<EntityView> {
public:
    // Set by the scene.
    EntityUnitType entityUnitType = EntityUnitType::NONE;
};

/// The pools of unit views, by unit type.
class PoolsEntityController final : public PoolController<EntityView> {
    void RegisterPools() override { RegisterBy(&EntityPool::entityUnitType); }
};

}  // namespace Game::ObjectPooling
