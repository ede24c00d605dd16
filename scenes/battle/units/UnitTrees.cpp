#include "scenes/battle/units/UnitTrees.h"

#include "engine/ai/CompositeTask.h"
#include "game/battle/tasks/Attack.h"
#include "game/battle/tasks/CheckAllyHealth.h"
#include "game/battle/tasks/HealerSearchTarget.h"
#include "game/battle/tasks/Idle.h"
#include "game/battle/tasks/Move.h"
#include "game/battle/tasks/RotateTowardTarget.h"
#include "game/battle/tasks/SearchTarget.h"
#include "game/battle/tasks/Spawn.h"

namespace Scenes {
namespace {

using namespace _BehaviourTree;

template <class... Steps>
TaskPtr InTurn() {
    return MakeTask<SequenceTask>(MakeTask<Steps>()...);
}

/// Goes through the steps again and again while it has an opponent, and fails when none is left.
TaskPtr Fight(TaskPtr steps) {
    return MakeTask<ParallelTask>(MakeTask<SearchTarget>(), MakeTask<RepeaterTask>(std::move(steps)));
}

/// One healing. It gives up on a patient who recovers while it is on its way.
TaskPtr Heal() {
    auto watch = MakeTask<RepeaterTask>(MakeTask<CheckAllyHealth>(), RepeaterTask::Until::Failure);
    return MakeTask<SequenceTask>(MakeTask<HealerSearchTarget>(),
                                  MakeTask<RaceTask>(MakeTask<Move>(), std::move(watch)), MakeTask<Attack>());
}

TaskPtr WorkOf(const UnitData& unit) {
    if (unit.weaponType == WeaponType::HEALTH) return Heal();
    // With no speed, `Move` only waits for the target to come into range.
    if (unit.CharacterType == CharacterType::Static) return Fight(InTurn<RotateTowardTarget, Move, Attack>());
    return Fight(InTurn<Move, Attack>());
}

}  // namespace

TaskPtr MakeUnitTree(const UnitData& unit) {
    return MakeTask<SequenceTask>(MakeTask<Spawn>(),
                                  MakeTask<RepeaterTask>(MakeTask<SelectorTask>(WorkOf(unit), MakeTask<Idle>())));
}

}  // namespace Scenes
