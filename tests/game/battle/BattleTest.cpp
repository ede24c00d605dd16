/*
 * Starts the game with simple numbers and gives battle tests the means to set up a field, place
 * units and bricks, and wait for hits or shots. StartPlain builds on StartTuned and overwrites the
 * loaded configs, which tests can adjust further before they spawn anything. OpenArena begins a
 * run and empties it, after which Put and PutBrick fill the field piece by piece.
 */
#include "tests/game/battle/BattleTest.h"

#include "engine/scene/Scene.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "scenes/battle/LevelTemplates.h"

namespace Game {

EventLog::EventLog(std::initializer_list<EventName> names) {
    for (const EventName name : names) EventDispatcher::Instance().AddListener(name, this, &EventLog::Note);
}

void BattleTest::StartTuned() {
    // The old session ends before the save is replaced, so it cannot write its own progress over
    // the new one.
    _session.reset();
    GiveSave(R"({"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true, "isIngameTutorialShowed": true,
                 "rating": 5})");
    Start();
}

void BattleTest::StartPlain() {
    StartTuned();
    for (UnitData& unit : Configs()._unitDatas) {
        unit.BaseHealth = kHealth;
        unit.BasePower = unit.BaseAttackSpeed = 1;
        unit.MoveSpeed = unit.CharacterType == CharacterType::Static ? 0 : 1;
        unit.RotateSpeed = 2;
        unit.AttackDistance = unit.CharacterType == CharacterType::Melee ? 0.5f : 3;
        unit.ProjectileSpeed = 5;
        unit.AreaDamageRadius = 0.8f;
    }
    using enum WorkshopUpgrade;
    // Everything goes to 0 first and the factors to 1 afterwards; in the other order this loop
    // would wipe them out. A factor of 1 leaves what it multiplies unchanged.
    for (const WorkshopUpgrade upgrade : EnumValues<WorkshopUpgrade>()) SetWorkshop(upgrade, 0);
    for (const WorkshopUpgrade factor : {Power, AttackSpeed, CriticalFactor, MoveSpeed, AttackRange, ProjectileSpeed,
                                         AreaDamageRadius, Health, CashKillBonus, CrownsKillBonus}) {
        SetWorkshop(factor, 1);
    }
    Configs().startUnit = A1_Spear;
    SetLevels(3, {E1_Warrior});
}

UnitData& BattleTest::Stats(EntityUnitType type) {
    // The type must have an entry in the configs, as the search result is dereferenced directly.
    return *std::ranges::find(Configs()._unitDatas, type, &UnitData::UnitId);
}

void BattleTest::MakeDummy(EntityUnitType type) {
    Stats(type).MoveSpeed = 0;
    Stats(type).BaseAttackSpeed = 0;
}

void BattleTest::SetWorkshop(WorkshopUpgrade upgrade, float value) {
    for (WorkshopUpgradeData& data : Configs()._workshopUpgradeDatas) {
        // Replaces only the Base; the other parts of the polynomial keep their values.
        if (data.WorkshopUpgrade == upgrade) data.ValuePolynomialData.Base = value;
    }
}

void BattleTest::SetLevels(int count, std::vector<EntityUnitType> enemies, std::vector<BrickPlacement> bricks) {
    // Takes the number of presets as the index of the one added below, so it must be read before
    // the push_back: with 12 presets the new one is number 12.
    LevelDataStruct level{static_cast<int>(Configs()._levelPresets.size()), std::move(enemies), {}};
    // Lines the enemies up one unit apart: (0, -1), (1, -1), (2, -1).
    for (std::size_t i = 0; i < level.enemies.size(); ++i) level.enemiesLocalPositions.emplace_back(i, -1);
    Configs()._levelPresets.push_back(Scenes::LevelTemplates({{"Test", std::move(bricks)}}).front());
    // All levels of the first episode become copies of this one and share its preset.
    Configs()._episodeConfigs.front().LevelDatas.assign(count, level);
}

void BattleTest::NewGame(int episode) {
    Raise(EventName::NEW_GAME, episode);
    Player().RunFrames(1);
}

void BattleTest::OpenArena() {
    NewGame();
    Wait(0.6);
    // Comes before the clearing, or the empty field could count as a finished level.
    Run().isAllowCheckEndLevel = false;
    Run().ClearAllEntities();
    Run().SetAllyCount(0);
    Run().SetEnemyCount(0);
    // Forgets the unlocked units too, so Put unlocks each allied type anew with the stats of that
    // moment.
    Run().upgradeData = {};
}

BattleTest::Unit BattleTest::Put(EntityUnitType type, Vec2 position) {
    if (Entity::IsAlly(type)) {
        // An ally is unlocked once, before its first spawn; enemies need no unlocking.
        if (!Run().upgradeData.UpgradeAttributes().contains(type)) Run().upgradeData.UnlockUnit(type, true);
        Raise(EventName::SPAWN_ALLY, SpawnUnitStruct{type, {position, 0}, kNoRotation});
    } else {
        Gameplay().SpawnEnemy(type, {position, 0});
    }
    // Relies on the spawn having finished inside the call above, which makes the newest pool entry
    // the unit just placed.
    return std::dynamic_pointer_cast<Entity>(Run().EntityPool().Entries().back().entity);
}

Handle<Brick> BattleTest::PutBrick(BrickPlacement brick) {
    return Instantiate(Scenes::LevelTemplates({{"Test", {brick}}}).front()).GetAllInChildren<Brick>().front();
}

// Returns its own list of shared pointers, so KillSide can go through it even if a death changes
// the pool.
std::vector<std::shared_ptr<IEntity>> BattleTest::Side(bool ally) {
    std::vector<std::shared_ptr<IEntity>> side;
    for (const auto& [id, entity] : Run().EntityPool()) {
        if (entity->IsAlly() == ally) side.push_back(entity);
    }
    return side;
}

void BattleTest::KillSide(bool ally) {
    for (const auto& entity : Side(ally)) entity->Dead(true);
}

std::vector<BaseBulletBehaviour*> BattleTest::Shots() {
    std::vector<BaseBulletBehaviour*> shots;
    for (const SceneObject* object : App().GetScene().Roots()) {
        auto* shot = object->Get<BaseBulletBehaviour>();
        // Inactive objects are left out, so only shots in play are counted.
        if (shot && object->IsActive()) shots.push_back(shot);
    }
    return shots;
}

bool BattleTest::WaitForHit(const IEntity& victim, double seconds) {
    // The health is noted when the wait begins, so earlier damage does not count. Gives false when
    // the time runs out.
    return Player().WaitFor([&, before = victim.GetHealth()] { return victim.GetHealth() < before; }, seconds);
}

bool BattleTest::WaitForShot() {
    // True at once if a shot is already in flight.
    return Player().WaitFor([] { return !Shots().empty(); }, 10);
}

}  // namespace Game
