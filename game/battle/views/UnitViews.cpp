/*
 * Gives the healer a low-health search in place of the nearest-target one, and stops the axeman's
 * animator itself during a pause, beyond the base's speed parameter.
 */
#include "game/battle/views/UnitViews.h"

#include "engine/animation/Animator.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/flow/GameController.h"

namespace Game {

int EntityA5::FindTargetID() {
    if (!entity) return 0;
    return GameController::Instance()->GetAllyLowHP(entity->GetID(), Object().Position());
}

void EntityE4::OnPauseGame(bool isPaused) {
    EnemyView::OnPauseGame(isPaused);
    animator->SetSpeed(isPaused ? 0 : 1);
}

}  // namespace Game
