/*
 * Arms the axe's edges with the weapon's bullet, and passes a changed attack speed on to the
 * animation that swings them.
 */
#include "game/battle/weapons/AxeWeapon.h"

#include "engine/animation/Animator.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/projectiles/MeleeBullets.h"

namespace Game {

void AxeWeapon::SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) {
    WeaponView::SetWeapon(std::move(owner), ownWeapon, animator);
    for (AxeBullet* edge : bullets) edge->SetData(weapon->bullet, Vec3(0));
}

void AxeWeapon::OnUpgradeAtkSpd() {
    // An upgrade may come before there is an animator.
    if (_animator) _animator->SetFloat(ATTACK_SPEED_MULTIPLIER, RunningSpeed());
}

}  // namespace Game
