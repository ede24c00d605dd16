#pragma once

#include "game/core/attributes/BaseAttributes.h"

namespace Game {

/// The stats of an allied type with its upgrades, the workshop and the worn cards. All units of the type, their
/// weapons and their shots share one block, so an upgrade reaches them at once.
class AllyAttributes final : public BaseAttributes {
public:
    using BaseAttributes::BaseAttributes;

    /// Every call rolls for a critical hit.
    float GetPower() const override;
    float GetMaxHealth() const override;
    float GetAttackSpeed() const override;
    float GetCriticalRate() const override;
    float GetCriticalFactor() const override { return criticalFactor.GetValue(); }
    float GetArmor() const override;
    float GetDefense() const override;
    float GetMoveSpeed() const override { return moveSpeed.GetValue(); }
    float GetRotateSpeed() const override { return rotateSpeed.GetValue(); }
    float GetRadius() const override { return radius.GetValue(); }
    float GetAttackRange() const override;
    float GetProjectileSpeed() const override { return projectileSpeed.GetValue(); }
    float GetAreaDamageRadius() const override { return areaDamageRadius.GetValue(); }
};

}  // namespace Game
