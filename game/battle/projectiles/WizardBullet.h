#pragma once

#include "game/battle/projectiles/AreaBullet.h"

namespace Game {

/// A magic shot, which bursts on whatever it touches.
class WizardBullet : public AreaBullet {
public:
    void OnTriggerBegin(Collider& other) override { StartRoutine(DealDamageCoroutine(ImpactPoint(other))); }

    // Set by the scene.
    CircleCollider* _circleCollider = nullptr;

protected:
    virtual Routine DealDamageCoroutine(Vec2 centre);

private:
    Vec2 ImpactPoint(const Collider& other) const;
};

}  // namespace Game
