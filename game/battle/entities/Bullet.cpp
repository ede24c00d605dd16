/*
 * Hits a target for damage that is read anew each call.
 */
#include "game/battle/entities/Bullet.h"

#include "game/battle/IEntity.h"

namespace Game {

void Bullet::DealDamageToEntity(IEntity& entityTarget, bool playAudio) const {
    entityTarget.TakeDamage(Damage(), playAudio);
}

}  // namespace Game
