/*
 * Deals a blast in two stages. It gathers the colliders within the radius at once, then waits for
 * a physics step before it shows the effect and strikes those that still belong to an opponent on
 * the field.
 */
#include "game/battle/projectiles/AreaBullet.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/battle/IEntity.h"
#include "game/battle/entities/Bullet.h"

namespace Game {
namespace {

/// How far toward the viewer a blast is shown.
constexpr float kBlastHeight = 0.76f;

}  // namespace

Routine AreaBullet::Blast(Vec2 centre, bool playAudio) {
    const float radius = _bulletData->AreaDamageRadius();
    const auto caught = Physics::OverlapCircleAll(centre, radius, _targetLayers);
    co_await NextPhysicsStep();

    ParticleSystem& effect = _areaDamageVFX->CopyAt(Vec3(centre, 0) - kForward * kBlastHeight);
    // The effect is one unit across, so a radius of 1.5 needs a scale of 3.
    effect.Object().SetLocalScale(2 * radius);
    effect.destroyWhenStopped = true;
    effect.Play();

    for (const Handle<Collider>& collider : caught) {
        // A collider may have gone during the wait, which leaves its handle empty.
        const auto target = collider ? OpponentBehind(*collider) : nullptr;
        if (target) _bulletData->DealDamageToEntity(*target, playAudio);
    }
}

}  // namespace Game
