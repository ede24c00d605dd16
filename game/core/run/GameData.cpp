/*
 * Keeps a run's money, crowns, unit counts and entities, and announces changes through the event
 * dispatcher. An entity enters through `AddEntity`, which registers and counts it, and a death
 * leaves through `RemoveEntity`, which uncounts it and can end the level through `CheckEndLevel`.
 * The counts are held apart from the registry, so clearing the field does not change them.
 * Listeners can run before a dispatch returns, so the value that an event is about is written
 * first.
 */
#include "game/core/run/GameData.h"

#include "engine/base/Log.h"
#include "game/battle/IEntity.h"
#include "game/core/Core.h"

namespace Game {

void GameData::SetMoney(const BigNumber& money) {
    _money = money;
    EventDispatcher::Instance().Dispatch(EventName::MONEY_CHANGE, false);
}

void GameData::AddCash(double amount, bool hasEffect, bool /*isRewarded*/) {
    const double bonus = BehaviourBase::Data().GetWorkShopValue(WorkshopUpgrade::CashKillBonus, 1);
    AddCashNonUpdate(bonus * amount * cardModifierData.GetFactor(CardEnum::Cash));
    EventDispatcher::Instance().Dispatch(EventName::MONEY_CHANGE, hasEffect);
}

// Saves the old amount before adding: 30 on top of 100 leaves `lastMoney` at 100 and the money at
// 130.
void GameData::AddCashNonUpdate(double amount) {
    lastMoney = _money;
    _money += amount;
}

void GameData::SetCrown(const BigNumber& crown) {
    _crown = crown;
    EventDispatcher::Instance().Dispatch(EventName::TEMP_CROWN_CHANGE, false);
}

// The factors multiply: 2 crowns with a bonus of 1.5, a card factor of 2 and a purse multiplier of
// 2 add 12.
void GameData::AddCrown(double amount, bool hasEffect) {
    const double bonus = BehaviourBase::Data().GetWorkShopValue(WorkshopUpgrade::CrownsKillBonus, 1);
    const double bought = BehaviourBase::PlayerData().currencyData.CrownMultiplier();
    AddCrownNonUpdate(bonus * amount * cardModifierData.GetFactor(CardEnum::Crowns) * bought);
    EventDispatcher::Instance().Dispatch(EventName::TEMP_CROWN_CHANGE, hasEffect);
}

void GameData::AddCrownNonUpdate(double amount) {
    lastCrown = _crown;
    _crown += amount;
}

void GameData::SetAllyCount(int count) {
    _allyCount = count;
    EventDispatcher::Instance().Dispatch(EventName::ALLY_CHANGE, count);
}

void GameData::AddEntity(int instanceID, std::shared_ptr<IEntity> entity) {
    // Only an entity that was really registered is counted, so a repeated id cannot count twice.
    if (_entiyPool.Add(instanceID, entity)) {
        CountEntity(*entity, +1);
    } else {
        Log::Warning("Entity already exist in pool");
    }
}

void GameData::AddEntity(int instanceID, IEntity& entity) {
    // It owns nothing, but counts its users, so that a unit can keep a weak pointer to its target.
    AddEntity(instanceID, std::shared_ptr<IEntity>(&entity, [](IEntity*) {}));
}

void GameData::RemoveEntity(int instanceID, bool canRevive) {
    // This pointer keeps the entity alive through the events and its own removal.
    const std::shared_ptr<IEntity> entity = GetEntity(instanceID);
    if (!entity) return;
    // Comes before the end check, which reads the counts: the last enemy's death must already show
    // as 0.
    CountEntity(*entity, -1);
    if (!canRevive) CheckEndLevel();
    // A listener may have cleared the field by now.
    if (GetEntity(instanceID) != entity) return;
    // Still registered here, so a lookup by id during `Destroy` finds it.
    entity->Destroy();
    _entiyPool.Remove(instanceID);
}

void GameData::ClearAllEntities() {
    DestroyEntities(true);
}

void GameData::ClearNonAllies() {
    DestroyEntities(false);
}

void GameData::CheckEndLevel() {
    // With both sides at 0 the level counts as lost.
    const bool isLost = _allyCount == 0;
    if (_hasLevelEnded || (!isLost && EnmeyCount != 0)) return;
    // Set before the event, so a listener that causes another check does not raise a second end.
    _hasLevelEnded = isAllowCheckEndLevel;
    EventDispatcher::Instance().Dispatch(EventName::LEVEL_END, !isLost);
}

void GameData::BeginLevel(int number, float startTime) {
    levelData.emplace(number, startTime);
    _hasLevelEnded = false;
}

float GameData::GetTotalEnemyHealth() const {
    float total = 0;
    for (const auto& [id, entity] : _entiyPool) {
        if (!entity->IsAlly()) total += entity->GetHealth();
    }
    return total;
}

std::vector<EntityUnitType> GameData::GetAllAllyTypes() const {
    std::vector<EntityUnitType> types;
    for (const auto& [id, entity] : _entiyPool) {
        if (entity->IsAlly()) types.push_back(entity->GetEntityUnitType());
    }
    return types;
}

void GameData::Reset() {
    episode = 1;
    level = 0;
}

void GameData::CountEntity(const IEntity& entity, int change) {
    if (entity.IsAlly()) {
        SetAllyCount(_allyCount + change);
    } else {
        EnmeyCount += change;
    }
}

void GameData::DestroyEntities(bool includeAllies) {
    // The copy keeps the loop valid and the entities alive while the registry shrinks.
    const std::vector<EntityRegistry::Entry> entries = _entiyPool.Entries();
    for (const auto& [id, entity] : entries) {
        if (!includeAllies && entity->IsAlly()) continue;
        entity->Destroy();
        _entiyPool.Remove(id);
    }
}

}  // namespace Game
