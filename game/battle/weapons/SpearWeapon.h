#pragma once

#include "game/battle/weapons/WeaponView.h"

namespace Game {

class SpearBullet;

/// A thrust at one opponent.
class SpearWeapon final : public WeaponView {
public:
    void SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) override;
    void SetTargetEntity(const std::shared_ptr<IEntity>& target) override;
    void Fire() override;

    // Set by the scene.
    SpearBullet* _spearBullet = nullptr;

protected:
    void Reset() override;
    /// It grows longer more than thicker.
    Vec3 ScaleForReach(float factor) const override { return {std::sqrt(factor), factor, 1}; }

private:
    void AimTip(const IEntity& target);
};

}  // namespace Game
