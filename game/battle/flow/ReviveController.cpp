/*
 * Holds a fallen ally's spawn data for the length of the wait, then asks for a new ally through
 * `SPAWN_ALLY`. The number of waiting revives tells `GameController` whether an empty field still
 * has allies to come. Events that decide or leave a level drop the waits.
 */
#include "game/battle/flow/ReviveController.h"

#include "engine/scene/Time.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/views/EntityView.h"
#include "game/core/Core.h"

namespace Game {

void ReviveController::OnEnable() {
    using enum EventName;
    auto& bus = EventDispatcher();
    bus.AddListener(PAUSE_GAME, this, &ReviveController::OnPauseGame);
    for (const EventName name : {WIN_LEVEL, LOSE_LEVEL, MAIN_MENU, NEW_GAME, REPLAY}) {
        bus.AddListener(name, this, &ReviveController::DropRequests);
    }
    bus.AddListener(REVIVE_UNIT, this, &ReviveController::OnReviveUnit);
}

void ReviveController::OnDisable() {
    EventDispatcher().RemoveListenersOf(this);
    DropRequests();
}

void ReviveController::DropRequests() {
    StopAllRoutines();
    // A stopped routine does not reach its own decrement, so the count is reset by hand.
    _waitingCount = 0;
}

Routine ReviveController::Revive(SpawnUnitStruct spawn) {
    ++_waitingCount;
    for (float elapsed = 0; elapsed < REVIVE_TIME;) {
        // Paused frames pass without being counted.
        if (!isPause) elapsed += Time::Delta();
        co_await NextFrame();
    }
    --_waitingCount;
    EventDispatcher().Dispatch(EventName::SPAWN_ALLY, spawn);

    // The pool hands out its oldest view, not the one that fell, so the effect is played on whichever has come.
    const auto& entries = GameData().EntityPool().Entries();
    // The newcomer is looked for at the end of the registry, so this must directly follow the
    // spawn.
    if (const auto* unit = entries.empty() ? nullptr : dynamic_cast<const Entity*>(entries.back().entity.get())) {
        unit->View()->PlayReviveEffect();
    }
}

}  // namespace Game
