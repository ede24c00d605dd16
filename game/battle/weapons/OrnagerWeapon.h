#pragma once

#include "game/battle/weapons/WeaponView.h"

namespace Game {

/// A catapult: it lobs a rock at the place where its target stood.
class OrnagerWeapon final : public WeaponView {
public:
    void Fire() override;
    void OnAttackCompleteAction() override;

    // Set by the scene.
    SceneObject* _firePoint = nullptr;
    /// The rock that is shown on the arm.
    SceneObject* _rockFake = nullptr;

protected:
    void Reset() override { _rockFake->SetActive(true); }
};

}  // namespace Game
