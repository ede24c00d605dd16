#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game {

/// A tower's shot, which stops at whatever it touches. It does no harm to a brick.
class TurretBullet final : public BaseBulletBehaviour {
public:
    void Launch() override { FlyAhead(); }
    void OnTriggerBegin(Collider& other) override {
        if (other.Object().Tag() != BRICK_TAG) BaseBulletBehaviour::OnTriggerBegin(other);
        Despawn();
    }
};

}  // namespace Game
