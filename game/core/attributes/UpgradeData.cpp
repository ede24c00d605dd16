/*
 * Creates and upgrades the stat blocks of the allied types in a run. Unlocking builds a block from
 * the unit table, sets the workshop's multipliers on it and files it under its type. The upgrade
 * methods then find that block and raise one stat's level, which everyone who holds the block
 * sees. A type must be unlocked before it can be upgraded or looked up.
 */
#include "game/core/attributes/UpgradeData.h"

#include <array>
#include <stdexcept>

#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/core/attributes/AllyAttributes.h"

namespace Game {
namespace {

// Sets each multiplier instead of adding to it, so applying it twice does no more than once. The
// block takes the workshop's values as they are at this moment.
void ApplyWorkshop(BaseAttributes& block) {
    // The pairs hold references, so the loop below changes the block's own stats and not copies.
    const std::pair<WorkshopUpgrade, Attribute&> targets[] = {
        {WorkshopUpgrade::Power, block.power},
        {WorkshopUpgrade::AttackSpeed, block.atkspeed},
        {WorkshopUpgrade::CriticalChance, block.criticalRate},
        {WorkshopUpgrade::CriticalFactor, block.criticalFactor},
        {WorkshopUpgrade::MoveSpeed, block.moveSpeed},
        {WorkshopUpgrade::AttackRange, block.attackDistance},
        {WorkshopUpgrade::ProjectileSpeed, block.projectileSpeed},
        {WorkshopUpgrade::AreaDamageRadius, block.areaDamageRadius},
        {WorkshopUpgrade::Health, block.maxHealth},
        {WorkshopUpgrade::DefensePercentage, block.defense},
        {WorkshopUpgrade::Armor, block.armor},
    };
    for (const auto& [upgrade, attribute] : targets) {
        attribute.SetMultiplier(BehaviourBase::Data().GetWorkShopValue(upgrade));
    }
}

}  // namespace

std::shared_ptr<BaseAttributes> UpgradeData::UnlockUnit(EntityUnitType unitType, bool isBase) {
    const UnitData* unit = Configs().GetUnitData(unitType);
    if (!unit) throw std::out_of_range("There is no data for the unit type " + ToText(unitType));

    // Counted before the new block is filed, so the first type gets order 0 and the second order
    // 1, which means ten times the strength at twenty-five times the price.
    const int unlockedBefore = GetUnlockedUnitCount();
    const std::shared_ptr<BaseAttributes> block = unit->GetAllyAttribute(0, isBase ? 0 : unlockedBefore);
    ApplyWorkshop(*block);
    // Unlocking a type again replaces its block; whoever still holds the old one no longer sees
    // upgrades.
    _upgradeAttributes[unitType] = block;

    // Sent after the block is filed, so that a listener can already look the type up.
    EventDispatcher::Instance().Dispatch(EventName::SHOW_FIRST_UNLOCK_UNIT_BASE_VALUE,
                                         std::array{static_cast<int>(unitType), unlockedBefore});
    return block;
}

void UpgradeData::UpgradeUnitAmount(EntityUnitType type) {
    GetUnitAttribute(type)->unitAmount.Upgrade();
}

void UpgradeData::UpgradePower(EntityUnitType type) {
    GetUnitAttribute(type)->power.Upgrade();
}

void UpgradeData::UpgradeAttackSpeed(EntityUnitType type) {
    GetUnitAttribute(type)->atkspeed.Upgrade();
}

void UpgradeData::UpgradeMaxHealth(EntityUnitType type) {
    GetUnitAttribute(type)->maxHealth.Upgrade();
    // Raised after the level, so that listeners read the new maximum.
    EventDispatcher::Instance().Dispatch(EventName::UPDATE_HEALTH_ON_UPGRADE, kNoPayload);
}

std::shared_ptr<BaseAttributes> UpgradeData::GetUnitAttribute(EntityUnitType type) const {
    const auto found = _upgradeAttributes.find(type);
    if (found == _upgradeAttributes.end()) throw std::out_of_range(ToText(type) + " is not unlocked in this run");
    return found->second;
}

// The order is that of the map, which the unlocks fill one by one.
std::vector<EntityUnitType> UpgradeData::GetUnlocekedTypes() const {
    std::vector<EntityUnitType> types;
    for (const auto& [type, block] : _upgradeAttributes) types.push_back(type);
    return types;
}

int UpgradeData::GetWorkShopUpgradeLevel(WorkshopUpgrade upgrade) {
    return BehaviourBase::PlayerData().workShopDatas.GetWorkshopUpgradeLevel(upgrade);
}

const GameConfigs& UpgradeData::Configs() {
    return BehaviourBase::Configs();
}

}  // namespace Game
