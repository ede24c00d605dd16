/*
 * Extends the common view with a regeneration routine, begun at initialization, and with an event
 * for each hit.
 */
#include "game/battle/views/AllyView.h"

#include "game/battle/entities/Entity.h"
#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"

namespace Game {

void AllyView::Initialize(std::shared_ptr<Entity> unit) {
    EntityView::Initialize(std::move(unit));
    // Started after the base call, because the routine reads `entity`.
    StartRoutine(Regenerate());
}

void AllyView::TakeDamage(bool playAudio) {
    EntityView::TakeDamage(playAudio);
    EventDispatcher().Dispatch(EventName::ENTITY_TAKE_DAMAGE, entity->GetID());
}

Routine AllyView::Regenerate() {
    if (!Configs().GetWorkshopUpgradeData(WorkshopUpgrade::HealthRegen)) {
        Log::Warning("NULL HealthRegen config");
        co_return;
    }
    // Worked out once per routine, so later upgrades do not reach a running loop. A workshop value
    // of 0.01, 200 maximum health and a factor of 1 give 2 health a second.
    const float amount = Data().GetWorkShopValue(WorkshopUpgrade::HealthRegen) *
                         entity->GetAttribute()->GetMaxHealth() *
                         GameData().cardModifierData.GetFactor(CardEnum::HealthRegen);
    if (amount <= 0) co_return;
    while (true) {
        co_await Seconds(1);
        entity->RefillHealth(amount, false);
    }
}

}  // namespace Game
