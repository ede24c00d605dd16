#pragma once

#include "engine/physics/Layers.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// A projectile that ends in a blast, which hurts every opponent within the shooter's area radius.
class AreaBullet : public BaseBulletBehaviour {
public:
    // Set by the scene.
    LayerMask _targetLayers = 0;
    /// Made for a blast one unit across.
    ParticleSystem* _areaDamageVFX = nullptr;

protected:
    /// Notes who is near the centre now, and strikes them after the next physics step.
    Routine Blast(Vec2 centre, bool playAudio);
};

}  // namespace Game
