#pragma once

#include <array>

#include "engine/physics/Layers.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game {

/// A spear's tip, which only ever hurts the one that it is meant for.
class SpearBullet final : public BaseBulletBehaviour {
public:
    /// The strike: it lands if the target is close to the tip.
    void Launch() override;
    void OnTriggerBegin(Collider& other) override;

    int entityTargetID = 0;

    // Set by the scene.
    LayerMask targetLayer = 0;

private:
    bool IsTarget(const Collider& collider) const { return collider.Owner().InstanceId() == entityTargetID; }

    std::array<Collider*, 3> _hits{};
};

}  // namespace Game
