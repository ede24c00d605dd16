/*
 * Resolves an arrow's hit in a fixed order: damage, then knockback, then a bounce or the end of
 * the flight. Contacts with anything but an opponent are ignored, so the arrow flies on through
 * them.
 */
#include "game/battle/projectiles/BowBullet.h"

#include "engine/scene/Application.h"
#include "game/battle/IEntity.h"
#include "game/battle/entities/Bullet.h"
#include "game/battle/flow/GameController.h"
#include "game/core/Core.h"

namespace Game {

void BowBullet::OnTriggerBegin(Collider& other) {
    const auto target = OpponentBehind(other);
    if (!target) return;
    _bulletData->DealDamageToEntity(*target, true);
    KnockBackEnemy(*target);
    Ricochet(target->GetID());
}

void BowBullet::KnockBackEnemy(IEntity& entity) {
    if (entity.IsAlly()) return;
    const float roll = App().GetRandom().Range(0.0f, 100.0f);
    // The chance is a fraction: 0.25 sets the bar at 25 on a roll from 0 to 100. The force flag
    // passes whatever the roll.
    if (roll <= Data().GetWorkShopValue(WorkshopUpgrade::KnockbackChance) * 100 || GameData().isForceKnockBack) {
        entity.KnockBack(Object().Up(), Data().GetWorkShopValue(WorkshopUpgrade::KnockbackForce));
    }
}

void BowBullet::Ricochet(int currentHitID) {
    // With a count of 2 an arrow can hit three times: it bounces after the first two hits and
    // despawns after the third.
    if (_ricocheted < _bulletData->RecochetCount()) {
        const int id =
            GameController::Instance()->GetTargetNearest(Object().Position(), _bulletData->isAlly, currentHitID);
        if (const auto next = GameData().GetEntity(id)) {
            FlyToward(next->GetPosition());
            ++_ricocheted;
            return;
        }
    }
    Despawn();
}

}  // namespace Game
