#pragma once

#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "game/battle/entities/Brick.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/flow/GameController.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"
#include "game/battle/views/EntityView.h"
#include "game/core/Core.h"
#include "game/core/GameAssets.h"
#include "game/core/attributes/BaseAttributes.h"
#include "tests/support/GameTest.h"

namespace Game {

/// Notes the bus events that it is told to hear.
class EventLog : public Tracked {
public:
    EventLog(std::initializer_list<EventName> names);

    int Count(EventName name) const { return static_cast<int>(std::ranges::count(heard, name)); }

    std::vector<EventName> heard;

private:
    void Note(EventName name, const Payload&) { heard.push_back(name); }
};

/// The whole game at its main menu, with plain numbers in place of the tuned ones: every unit has 100 health, power 1
/// and one attack a second, and the workshop gives nothing.
class BattleTest : public Testing::GameTest {
protected:
    using enum EntityUnitType;
    using Unit = std::shared_ptr<Entity>;
    static constexpr float kHealth = 100;

    void SetUp() override { StartPlain(); }
    void StartPlain();
    /// The same with the shipped numbers.
    void StartTuned();

    static GameConfigs& Configs() { return GameAssets::Get().configs; }
    static GameData& Run() { return BehaviourBase::GameData(); }
    static PlayerData& Saved() { return BehaviourBase::PlayerData(); }
    static GamePlayController& Gameplay() { return BehaviourBase::Gameplay(); }
    static void Raise(EventName name, const Payload& payload = {}) {
        EventDispatcher::Instance().Dispatch(name, payload);
    }
    void Wait(double seconds) { Player().Wait(seconds); }

    /// For the units that are spawned, and the allied types that are unlocked, from now on.
    static UnitData& Stats(EntityUnitType type);
    /// Units of the type stand still and never get to attack.
    static void MakeDummy(EntityUnitType type);
    static void SetWorkshop(WorkshopUpgrade upgrade, float value);
    /// Episode 1 has so many levels, each with the enemy and the bricks.
    static void SetLevels(int count, std::vector<EntityUnitType> enemies, std::vector<BrickPlacement> bricks = {});

    /// A new run, up to the start of its first level.
    void NewGame(int episode = 1);
    /// A run on an empty field, whose level never ends.
    void OpenArena();
    static Unit Put(EntityUnitType type, Vec2 position);
    static Handle<Brick> PutBrick(BrickPlacement brick);

    static std::vector<std::shared_ptr<IEntity>> Side(bool ally);
    static void KillSide(bool ally);
    static std::vector<BaseBulletBehaviour*> Shots();
    static float Lost(const IEntity& unit) { return unit.GetAttribute()->GetMaxHealth() - unit.GetHealth(); }
    [[nodiscard]] bool WaitForHit(const IEntity& victim, double seconds = 10);
    [[nodiscard]] bool WaitForShot();
};

}  // namespace Game
