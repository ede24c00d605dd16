#pragma once

#include <vector>

#include "game/battle/entities/Weapon.h"
#include "game/battle/projectiles/MeleeBullets.h"
#include "game/battle/weapons/SpinningWeapon.h"

namespace Game {

/// Hammers swung in a circle.
class HammerWeapon final : public SpinningWeapon {
public:
    // Set by the scene.
    std::vector<HammerBullet*> _hammerBullets;

private:
    void ArmColliders() override {
        for (HammerBullet* collider : _hammerBullets) collider->SetData(weapon->bullet, Vec3(0));
    }
};

}  // namespace Game
