/*
 * Limits a spear's harm to the one entity whose ID it holds, both in the strike at launch and in
 * later contacts. The ID has to be set before either can land.
 */
#include "game/battle/projectiles/SpearBullet.h"

#include "engine/physics/Physics.h"
#include "game/battle/entities/Bullet.h"
#include "game/core/run/GameData.h"

namespace Game {
namespace {

constexpr float kStrikeRadius = 0.2f;

}  // namespace

void SpearBullet::Launch() {
    const int count = Physics::OverlapCircle(Object().Position(), kStrikeRadius, targetLayer, _hits);
    // Only the first count slots belong to this query. The rest may hold hits from an earlier
    // strike.
    if (std::none_of(_hits.begin(), _hits.begin() + count, [this](Collider* hit) { return IsTarget(*hit); })) return;
    if (const auto target = GameData().GetEntity(entityTargetID)) _bulletData->DealDamageToEntity(*target, true);
}

void SpearBullet::OnTriggerBegin(Collider& other) {
    if (IsTarget(other)) BaseBulletBehaviour::OnTriggerBegin(other);
}

}  // namespace Game
