#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game {

/// A bolt, which passes through bricks and stops at anything else.
class BigBowBullet final : public BaseBulletBehaviour {
public:
    void Launch() override { FlyAhead(); }
    void OnTriggerBegin(Collider& other) override {
        if (other.Object().Tag() == BRICK_TAG) return;
        BaseBulletBehaviour::OnTriggerBegin(other);
        Despawn();
    }
};

}  // namespace Game
