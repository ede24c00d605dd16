#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"
#include "game/battle/weapons/WeaponView.h"

namespace Game {

/// Fires a shot straight out of its barrel.
class TurretWeapon final : public WeaponView {
public:
    void Fire() override { Load(WeaponType::TURRET, *_firePoint).Launch(); }

    // Set by the scene.
    SceneObject* _firePoint = nullptr;
};

}  // namespace Game
