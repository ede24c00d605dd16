#include "game/battle/entities/Ally.h"

#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"

namespace Game {

void Ally::SubscribeEvents() {
    EventDispatcher::Instance().AddListener(EventName::UPDATE_HEALTH_ON_UPGRADE, this, &Ally::RefillHealthOnUpgrade);
}

void Ally::TakeDamage(float damage, bool playAudio) {
    const auto attribute = GetAttribute();
    const float softened = std::max(0.0f, damage - attribute->GetDefense() * damage - attribute->GetArmor());
    Entity::TakeDamage(BehaviourBase::GameData().isAllyInvincible ? 0 : softened, playAudio);
}

// Both a death and the clearing of the field come through here.
void Ally::Destroy() {
    EventDispatcher::Instance().RemoveListenersOf(this);
    Entity::Destroy();
}

}  // namespace Game
