#pragma once

#include <vector>

#include "game/battle/weapons/WeaponView.h"

namespace Game {

class AxeBullet;

/// A weapon that the attack animation swings, and that hurts every opponent which its edge meets.
class AxeWeapon final : public WeaponView {
public:
    void SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) override;

    // Set by the scene.
    std::vector<AxeBullet*> bullets;

protected:
    void OnUpgradeAtkSpd() override;
};

}  // namespace Game
