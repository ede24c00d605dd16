// The real game scene, with two invincible armies in place of the first level.

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawable.h"
#include "game/battle/flow/GameController.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/core/Core.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Formation.h"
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

void Fight(benchmark::State& state, auto afterEachFrame) {
    Playtest::Session session;
    session.Wait(kLoadingSeconds);
    Deploy(static_cast<int>(state.range()));

    const std::int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        session.RunFrames(1);
        afterEachFrame();
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore) / kFrames;

    const GameData& run = BehaviourBase::GameData();
    if (run.AllyCount() + run.EnemyCount() != state.range()) state.SkipWithError("The armies did not keep their size");
    if (!session.Errors().empty()) state.SkipWithError(session.Errors().front().c_str());
}

void Battle(benchmark::State& state) {
    Fight(state, [] {});
}

/// `draws` is the most draw calls that any frame needed.
void BattleDrawList(benchmark::State& state) {
    DrawList list;
    int draws = 0;
    Fight(state, [&] {
        Drawable::BuildFrame(list);
        draws = std::max(draws, list.DrawCallCount());
    });
    state.counters["draws"] = draws;
}

BENCHMARK(Battle)->Apply(OneMinuteOfEachSize);
BENCHMARK(BattleDrawList)->Apply(OneMinute)->Arg(100);

}  // namespace
}  // namespace Bench
