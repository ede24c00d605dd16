#pragma once

#include "game/battle/pools/PoolController.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game::ObjectPooling {

class BulletPool final : public ObjectPool<BaseBulletBehaviour> {
public:
    // Set by the scene.
    WeaponType weaponType = WeaponType::BOW;
};

/// The pools of projectiles, by weapon type.
class PoolsBulletController final : public PoolController<BaseBulletBehaviour> {
    void RegisterPools() override { RegisterBy(&BulletPool::weaponType); }
};

}  // namespace Game::ObjectPooling
