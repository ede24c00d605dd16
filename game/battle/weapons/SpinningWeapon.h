#pragma once

#include "game/battle/weapons/WeaponView.h"

namespace Engine {
class LoopingClip;
}

namespace Game {

/// A weapon that circles its unit without rest, at the attack speed, and hurts every opponent that it meets.
class SpinningWeapon : public WeaponView {
public:
    static constexpr std::string_view ANIMATION_NAME = "spin_360";

    void SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) override;

    // Set by the scene.
    LoopingClip* _bladeAnimation = nullptr;

protected:
    void OnPauseGame(bool isPaused) override;
    void OnUpgradeAtkSpd() override { RefreshSpin(); }
    /// Gives the unit's bullet to each collider.
    virtual void ArmColliders() = 0;

private:
    void RefreshSpin();
};

}  // namespace Game
