/*
 * Hands every blade the same bullet of the weapon, with a zero vector beside it; the spinning
 * itself and the moment of arming belong to the base class.
 */
#pragma once

#include <vector>

#include "game/battle/entities/Weapon.h"
#include "game/battle/projectiles/MeleeBullets.h"
#include "game/battle/weapons/SpinningWeapon.h"

namespace Game {

/// Spinning blades.
class BladeWeapon final : public SpinningWeapon {
public:
    // Set by the scene.
    std::vector<BladeBullet*> bladeBullets;

private:
    void ArmColliders() override {
        for (BladeBullet* collider : bladeBullets) collider->SetData(weapon->bullet, Vec3(0));
    }
};

}  // namespace Game
