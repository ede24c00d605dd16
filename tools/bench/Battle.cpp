// The real game scene, with two invincible armies in place of the first level.

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawable.h"
#include "game/battle/flow/GameController.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/core/Core.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Cases.h"
#include "tools/playtest/Session.h"

namespace Bench {
namespace {

using namespace Game;
using enum EntityUnitType;

/// Melee and ranged types in turn.
constexpr std::array kAllies{A1_Spear, A2_Bow, A3_Blade, A4_Wizard};
constexpr std::array kEnemies{E1_Warrior, E3_Archer, E4_Axe, E5_Onager};

/// A new player's first battle is under way when the loading screen has gone.
constexpr float kLoadingSeconds = 6;

void Deploy(int count) {
    GameData& run = BehaviourBase::GameData();
    GameController::Instance()->ClearOldLevel();
    run.ClearAllEntities();
    run.SetAllyCount(0);
    run.isAllyInvincible = run.isEnemyInvincible = true;
    for (const EntityUnitType type : kAllies) run.upgradeData.UnlockUnit(type, true);

    for (int index = 0; index < count; ++index) {
        const Vec3 position(StartOf(index), 0);
        const std::size_t kind = static_cast<std::size_t>(index / 2) % kAllies.size();
        if (SideOf(index) == 0) {
            EventDispatcher::Instance().Dispatch(EventName::SPAWN_ALLY,
                                                 SpawnUnitStruct{kAllies[kind], position, kNoRotation});
        } else {
            BehaviourBase::Gameplay().SpawnEnemy(kEnemies[kind], position);
        }
    }
}

/// `allocations` is the mean number of them in a frame.
class Battle {
public:
    explicit Battle(int count) : _count(count) {
        _session.Wait(kLoadingSeconds);
        Deploy(count);
        _allocationsAtStart = AllocationCount();
    }

    void Frame() { _session.RunFrames(1); }

    void Report(benchmark::State& state) const {
        state.counters["allocations"] = static_cast<double>(AllocationCount() - _allocationsAtStart) / kFrames;
        const GameData& run = BehaviourBase::GameData();
        if (run.AllyCount() + run.EnemyCount() != _count) state.SkipWithError("The armies did not keep their size");
        if (!_session.Errors().empty()) state.SkipWithError(_session.Errors().front().c_str());
    }

private:
    Playtest::Session _session;
    int _count;
    std::int64_t _allocationsAtStart = 0;
};

/// `draws` is the most draw calls that any frame needed.
class DrawnBattle {
public:
    explicit DrawnBattle(int count) : _battle(count) {}

    void Frame() {
        _battle.Frame();
        Drawable::BuildFrame(_list);
        _draws = std::max(_draws, _list.DrawCallCount());
    }

    void Report(benchmark::State& state) const {
        _battle.Report(state);
        state.counters["draws"] = _draws;
    }

private:
    Battle _battle;
    DrawList _list;
    int _draws = 0;
};

BENCHMARK(TimeFrames<Battle>)->Name("Battle")->Apply(EachSize);
BENCHMARK(TimeFrames<DrawnBattle>)->Name("BattleDrawList")->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
