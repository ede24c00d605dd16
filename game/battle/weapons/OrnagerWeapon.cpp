/*
 * Swaps the displayed rock for a launched projectile on firing, and shows it again when the attack
 * completes.
 */
#include "game/battle/weapons/OrnagerWeapon.h"

#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game {

void OrnagerWeapon::Fire() {
    _rockFake->SetActive(false);
    Load(WeaponType::ORANGER, *_firePoint).Launch();
}

void OrnagerWeapon::OnAttackCompleteAction() {
    WeaponView::OnAttackCompleteAction();
    _rockFake->SetActive(true);
}

}  // namespace Game
