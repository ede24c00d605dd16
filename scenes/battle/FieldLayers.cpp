/*
 * Settles which bodies the shots of each side collide with, and in which layers a side finds its
 * targets.
 */
#include "scenes/battle/FieldLayers.h"

#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Scenes {

void DefineFieldLayers() {
    for (const std::string_view name : {kAllyLayer, kEnemyLayer, kBrickLayer}) Layers::Define(name);
    Layers::SetCollisions(Layers::Define(BaseBulletBehaviour::BULLET_ALLY), Layers::Mask({kEnemyLayer, kBrickLayer}));
    Layers::SetCollisions(Layers::Define(BaseBulletBehaviour::BULLET_ENEMY), Layers::Mask({kAllyLayer, kBrickLayer}));
}

// Bricks count as opponents of the allies only, although enemy shots collide with them too.
LayerMask OpponentsOf(bool ally) {
    return ally ? Layers::Mask({kEnemyLayer, kBrickLayer}) : Layers::Mask({kAllyLayer});
}

}  // namespace Scenes
