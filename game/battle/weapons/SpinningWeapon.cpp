/*
 * Keeps the blade's looping clip at the weapon's attack speed, or at 0 during a pause, and
 * refreshes it when the weapon, the pause or the speed changes.
 */
#include "game/battle/weapons/SpinningWeapon.h"

#include "engine/animation/LoopingClip.h"

namespace Game {

void SpinningWeapon::SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) {
    WeaponView::SetWeapon(std::move(owner), ownWeapon, animator);
    RefreshSpin();
    ArmColliders();
}

void SpinningWeapon::OnPauseGame(bool isPaused) {
    _isPause = isPaused;
    RefreshSpin();
}

void SpinningWeapon::RefreshSpin() {
    if (weapon) _bladeAnimation->SetSpeed(ANIMATION_NAME, RunningSpeed());
}

}  // namespace Game
