#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/core/Enums.h"
#include "game/core/config/LookupCache.h"

namespace Game {

class BaseBulletBehaviour;

/// The projectile template of each ranged weapon. The scene supplies them.
struct BulletConfig {
    struct BulletData {
        WeaponType weaponType = WeaponType::BOW;
        Template<BaseBulletBehaviour> bulletPrefab;
    };

    /// Null for a weapon without one.
    const Template<BaseBulletBehaviour>* GetBulletPrefab(WeaponType weaponType) const {
        const BulletData* bullet = _bulletPrefabsDict.Find(_bullets, &BulletData::weaponType, weaponType);
        return bullet ? &bullet->bulletPrefab : nullptr;
    }

    std::vector<BulletData> _bullets;
    LookupCache<WeaponType> _bulletPrefabsDict;
};

}  // namespace Game
