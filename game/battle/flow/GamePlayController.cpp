/*
 * Does the field work of a run: it builds and removes levels, puts units on the field, picks their
 * targets and times the offer chest. `LoadLevel` has to run before `SpawnEnemies`, which uses both
 * the level data and the position of the level's object. Units are looked up in the run's
 * registry, which spawning adds to and the clearing methods empty. The offer chest goes round in
 * two routines, a wait and a countdown, and the end of the countdown asks for the next wait
 * through the bus.
 */
#include "game/battle/flow/GamePlayController.h"

#include "game/battle/entities/Ally.h"
#include "game/battle/entities/Enemy.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/core/Core.h"
#include "game/core/attributes/EnemyAttributes.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/monetization/RemoteConfigData.h"

namespace Game {
namespace {

constexpr float kRowSpacing = 0.5f;
constexpr float kMeleeRowLead = 0.56f;

const UnitData& UnitOf(EntityUnitType type) {
    if (const UnitData* unit = BehaviourBase::Configs().GetUnitData(type)) return *unit;
    throw std::out_of_range(fmt::format("There is no unit of the type {}", EnumName(type)));
}

EntityView& TakeView(EntityUnitType type, const Vec3& position, const Quat& rotation) {
    return ObjectPooling::PoolsEntityController::Instance()->Spawn(static_cast<int>(type), position, rotation, nullptr);
}

bool IsHealer(const IEntity* unit) {
    return unit->GetEntityUnitType() == EntityUnitType::A5_Healer;
}

}  // namespace

void GamePlayController::OnCreate() {
    EventDispatcher().AddListener(EventName::PAUSE_GAME, this, &GamePlayController::OnPauseGame);
}

void GamePlayController::OnApplicationQuit() {
    GameData().SetMoney(0);
}

void GamePlayController::NewGame() {
    // Makes the first chest of the new run come after the short wait of 0.6 seconds.
    _isFirstOfferInterval = true;
}

void GamePlayController::LoadLevel() {
    // `_levelData` is handed over along with the episode and level, and `SpawnEnemies` reads the
    // enemies from it.
    currentLevel = &Instantiate(Configs().GetLevelPrefab(GameData().episode, GameData().level, _levelData), &Object());
}

void GamePlayController::UnloadLevel() {
    // The handle is emptied first, so a second call finds no level and does nothing.
    if (currentLevel) std::exchange(currentLevel, nullptr)->Destroy();
}

void GamePlayController::ClearDataLevel() {
    GameData().ClearNonAllies();
}

void GamePlayController::ClearAllDataLevel() {
    GameData().ClearAllEntities();
}

void GamePlayController::SpawnEnemies() {
    const Vec2 origin = currentLevel->Position();
    for (std::size_t i = 0; i < _levelData.enemies.size(); ++i) {
        // An enemy without a position of its own makes `at` throw. The level's depth is dropped,
        // and enemies stand at depth 0.
        SpawnEnemy(_levelData.enemies[i], Vec3(origin + _levelData.enemiesLocalPositions.at(i), 0));
    }
}

void GamePlayController::SpawnEnemy(EntityUnitType type, const Vec3& position) {
    // Looked up before a view is taken, so that an unknown type throws without costing the pool a
    // view.
    const UnitData& unit = UnitOf(type);
    EntityView& view = TakeView(type, position, RotationZ(180));
    std::make_shared<Enemy>()->Initialize(view, unit.GetEnemyAttribute(0, 0), type, unit.weaponType);
}

void GamePlayController::SpawnAllyByType(const SpawnUnitStruct& spawn) {
    // Fetched first for the same reason: a failure here leaves the pool untouched.
    auto attributes = GameData().upgradeData.GetUnitAttribute(spawn.unitType);
    const UnitData& unit = UnitOf(spawn.unitType);
    EntityView& view = TakeView(spawn.unitType, spawn.position, spawn.rotation);
    std::make_shared<Ally>()->Initialize(view, std::move(attributes), spawn.unitType, unit.weaponType);
}

void GamePlayController::MoveAllyToReadyPos() {
    LineUp(false, PosSpawAlly->Position() + kUp * kMeleeRowLead);
    LineUp(true, PosSpawAlly->Position());
}

void GamePlayController::LineUp(bool ranged, const Vec3& middle) {
    std::vector<IEntity*> row;
    // Both sides are taken, so the enemies must have left the registry before this is called, as
    // `NextLevel` sees to.
    for (const auto& [id, unit] : GameData().EntityPool()) {
        if (unit->IsRangedUnit() == ranged) row.push_back(unit.get());
    }
    // The row is collected first because a unit's place depends on how many share it; neighbours
    // stand 0.5 apart.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const float place = static_cast<float>(i) - static_cast<float>(row.size()) / 2;
        row[i]->SetPosition(middle + kRight * (place * kRowSpacing));
        row[i]->BackToIdle();
    }
}

int GamePlayController::GetTargetNearest(const Vec3& position, bool ally, int ignoreID) const {
    float best = std::numeric_limits<float>::max();
    int nearest = 0;
    for (const auto& [id, unit] : GameData().EntityPool()) {
        if (unit->IsAlly() == ally || id == ignoreID) continue;
        const Vec3 offset = unit->GetPosition() - position;
        // Squared distances order the units as real ones would and spare the root: an offset of 3
        // and 4 counts as 25. On a tie the unit found first stays.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = id;
        }
    }
    return nearest;
}

int GamePlayController::GetAllyLowHealth(int healerID, const Vec3&) {
    tempAllyList.clear();
    for (const auto& [id, unit] : GameData().EntityPool()) {
        if (unit->IsAlly() && !unit->IsFullHealth()) tempAllyList.push_back(unit.get());
    }
    // Healers are dropped as soon as another kind of ally is wounded, even if they have less
    // health: a healer at 5 gives way to an archer at 20. If just healers are wounded, they all
    // stay, the asker included. An empty list passes too and ends in 0.
    if (!std::ranges::all_of(tempAllyList, IsHealer)) {
        std::erase_if(tempAllyList, [=](const IEntity* unit) { return IsHealer(unit) || unit->GetID() == healerID; });
    }
    const auto weakest = std::ranges::min_element(tempAllyList, {}, &IEntity::GetHealth);
    return weakest == tempAllyList.end() ? 0 : (*weakest)->GetID();
}

void GamePlayController::StartOfferRoutine() {
    // Stops both routines first, so that two waits or countdowns cannot run side by side.
    StopOfferRoutine();
    _showOfferCoroutine = StartRoutine(WaitForOffer());
}

void GamePlayController::StopOfferRoutine() {
    StopRoutine(_showOfferCoroutine);
    StopRoutine(_countDownOfferCoroutine);
}

Routine GamePlayController::WaitForOffer() {
    if (std::exchange(_isFirstOfferInterval, false)) {
        co_await _waitRewardChestShort;
    } else {
        if (!_waitRewardChestLong) _waitRewardChestLong = RealSeconds(RemoteConfigData::RewardChestInterval());
        co_await *_waitRewardChestLong;
    }
    EventDispatcher().Dispatch(EventName::SHOW_OFFER_BUTTON, true);
    _countDownOfferCoroutine = StartRoutine(CountOfferDown());
}

Routine GamePlayController::CountOfferDown() {
    const float duration = RemoteConfigData::RewardChestDuration();
    // A duration of 0 or less skips the loop, and with it the division. At 2.5 of 10 seconds the
    // progress is 0.75.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        offerTimerProgress = 1 - elapsed / duration;
        co_await NextFrame();
    }
    EventDispatcher().Dispatch(EventName::SHOW_OFFER_BUTTON, false);
    // Must stay last: `StartOfferRoutine`, which answers this event, stops this very routine.
    EventDispatcher().Dispatch(EventName::START_OFFER_ROUTINE, kNoPayload);
}

}  // namespace Game
