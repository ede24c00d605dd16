#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"
#include "game/battle/weapons/WeaponView.h"

namespace Game {

/// Casts a magic shot at the place where its target stood.
class WizardWeapon final : public WeaponView {
public:
    void Fire() override { Load(WeaponType::WIZARD, *_firePoint).Launch(); }

    // Set by the scene.
    SceneObject* _firePoint = nullptr;
};

}  // namespace Game
