#pragma once

#include "game/battle/weapons/WeaponView.h"

namespace Game {

/// Shoots an arrow at each attack. An ally's bow may follow it with more, and may make them ricochet.
class BowWeapon : public WeaponView {
public:
    /// The seconds between the arrows of one volley.
    static constexpr float _arrowSpawnRate = 0.152f;

    void Fire() override;
    void OnAttackCompleteAction() override;

    /// Each call rolls anew: the arrows beyond the first, and the bounces of an arrow.
    int GetShotCount() const;
    int GetRicochetCount() const;

    // Set by the scene.
    SceneObject* _arrowTransform = nullptr;
    /// The arrow that is shown on the string.
    SceneObject* _arrowFake = nullptr;

protected:
    void Reset() override { _arrowFake->SetActive(true); }

private:
    Routine ShootVolley();
    int RollCount(int forced, WorkshopUpgrade chance, WorkshopUpgrade count) const;
};

class BigBowWeapon final : public BowWeapon {};

}  // namespace Game
