#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/BigNumber.h"
#include "game/core/attributes/UpgradeData.h"
#include "game/core/run/CardModifierData.h"
#include "game/core/run/EntityRegistry.h"
#include "game/core/run/LevelData.h"

namespace Game {

/// All that a run has earned and has on the field. Each `NEW_GAME` starts it over, and it is never saved.
class GameData {
public:
    const BigNumber& Money() const { return _money; }
    /// Raises `MONEY_CHANGE`.
    void SetMoney(const BigNumber& money);
    /// Adds the amount with the workshop's kill bonus and the cash card, and raises `MONEY_CHANGE`.
    void AddCash(double amount, bool hasEffect, bool isRewarded);
    /// Adds the bare amount and tells nobody.
    void AddCashNonUpdate(double amount);

    /// The crowns earned in this run. Banking them in the purse does not take them from here.
    const BigNumber& Crown() const { return _crown; }
    /// Raises `TEMP_CROWN_CHANGE`.
    void SetCrown(const BigNumber& crown);
    /// Adds the amount with the kill bonus, the crowns card and the purse's multiplier, and raises `TEMP_CROWN_CHANGE`.
    void AddCrown(double amount, bool hasEffect);
    /// Adds the bare amount and tells nobody.
    void AddCrownNonUpdate(double amount);

    int AllyCount() const { return _allyCount; }
    /// Raises `ALLY_CHANGE`.
    void SetAllyCount(int count);
    /// Bricks count as enemies.
    int EnemyCount() const { return EnmeyCount; }
    void SetEnemyCount(int count) { EnmeyCount = count; }

    const EntityRegistry& EntityPool() const { return _entiyPool; }
    /// Null for an id that is not registered. The pointer keeps a unit alive through a hit that kills it.
    std::shared_ptr<IEntity> GetEntity(int instanceID) const { return _entiyPool.Find(instanceID); }
    /// Registers and counts the entity. An id that is taken is refused with a warning.
    void AddEntity(int instanceID, std::shared_ptr<IEntity> entity);
    /// The same for one that the scene owns, which calls `ForgetEntity` when it is destroyed.
    void AddEntity(int instanceID, IEntity& entity);
    /// For a death: counts it, checks for the level's end unless it will be revived, destroys and unregisters it.
    void RemoveEntity(int instanceID, bool canRevive);
    /// Only unregisters the id, if it is registered.
    void ForgetEntity(int instanceID) { _entiyPool.Remove(instanceID); }
    /// These two destroy and unregister, but leave the counts as they are.
    void ClearAllEntities();
    void ClearNonAllies();

    /// Raises `LEVEL_END` when a side has nobody left, and then not again until `BeginLevel`. An end that comes while
    /// `isAllowCheckEndLevel` is off is raised, but does not count as the level's one end.
    void CheckEndLevel();
    /// Opens the level's record and lets the level end. The data controller calls it on `START_LEVEL`.
    void BeginLevel(int number, float startTime);
    bool HasLevelEnded() const { return _hasLevelEnded; }
    /// Uses up the level's one end without raising it.
    void MarkLevelEnded() { _hasLevelEnded = true; }

    /// Bricks included.
    float GetTotalEnemyHealth() const;
    void SetStartLevelHealthTotal() { levelHealthTotal = GetTotalEnemyHealth(); }
    /// One entry for each allied unit, in the registry's order.
    std::vector<EntityUnitType> GetAllAllyTypes() const;
    void SaveUnitStartLevel() { unitsAtStartLevel = GetAllAllyTypes(); }
    void InitCardModifierData() { cardModifierData.Init(); }
    /// Back to before episode 1's first level; all else stays.
    void Reset();

    /// The health of the enemy side when the level was set up.
    float levelHealthTotal = 0;
    UpgradeData upgradeData;
    /// 0 and below is the test episode.
    int episode = 1;
    /// 0 until the first stage begins.
    int level = 0;
    /// Empty while no level is being fought.
    std::optional<LevelData> levelData = LevelData(0, 0);
    /// The run has been played faster than normal, which makes the speed pack worth offering.
    bool isUsedSpeedUp = false;

    // The cheat menu's switches.
    bool isEnemyInvincible = false;
    bool isAllyInvincible = false;
    bool isForceKnockBack = false;
    bool isForceRevive = false;
    /// Also off in the test episode.
    bool isAllowCheckEndLevel = true;
    int forceRicochetCount = 0;
    int forceAdditionalShot = 0;
    /// 0 is off.
    float forceGameSpeed = 0;
    bool isShowRealHealth = false;

    /// The squad that a replay of the level begins with.
    std::vector<EntityUnitType> unitsAtStartLevel;
    CardModifierData cardModifierData;
    /// What there was before the last add, for counting up from.
    BigNumber lastMoney;
    BigNumber lastCrown;

private:
    void CountEntity(const IEntity& entity, int change);
    void DestroyEntities(bool includeAllies);

    BigNumber _money;
    BigNumber _crown;
    int _allyCount = 0;
    int EnmeyCount = 0;
    EntityRegistry _entiyPool;
    bool _hasLevelEnded = false;
};

}  // namespace Game
