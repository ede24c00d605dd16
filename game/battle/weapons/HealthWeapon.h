#pragma once

#include "game/battle/weapons/WeaponView.h"

namespace Game {

/// Heals its target by the unit's power.
class HealthWeapon final : public WeaponView {
public:
    void Fire() override;

    // Set by the scene.
    SceneObject* _healthCross = nullptr;

protected:
    void OnCreate() override { _crossScale = _healthCross->LocalScale(); }

private:
    Vec3 _crossScale{1};
};

}  // namespace Game
