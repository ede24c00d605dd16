#include "game/battle/flow/ReviveController.h"

#include "engine/scene/Time.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/views/EntityView.h"
#include "game/core/Core.h"

namespace Game {

void ReviveController::ForEachListener(const auto& action) {
    using enum EventName;
    action(PAUSE_GAME, &ReviveController::OnPauseGame);
    for (const EventName name : {WIN_LEVEL, LOSE_LEVEL, MAIN_MENU, NEW_GAME, REPLAY}) {
        action(name, &ReviveController::DropRequests);
    }
    action(REVIVE_UNIT, &ReviveController::OnReviveUnit);
}

void ReviveController::OnEnable() {
    ForEachListener([this](EventName name, auto method) { EventDispatcher().AddListener(name, this, method); });
}

void ReviveController::OnDisable() {
    ForEachListener([this](EventName name, auto method) { EventDispatcher().RemoveListener(name, this, method); });
    DropRequests();
}

void ReviveController::DropRequests() {
    StopAllRoutines();
    _waitingCount = 0;
}

Routine ReviveController::Revive(SpawnUnitStruct spawn) {
    ++_waitingCount;
    for (float elapsed = 0; elapsed < REVIVE_TIME;) {
        if (!isPause) elapsed += Time::Delta();
        co_await NextFrame();
    }
    --_waitingCount;
    EventDispatcher().Dispatch(EventName::SPAWN_ALLY, spawn);

    // The pool hands out its oldest view, not the one that fell, so the effect is played on whichever has come.
    const auto& entries = GameData().EntityPool().Entries();
    if (const auto* unit = entries.empty() ? nullptr : dynamic_cast<const Entity*>(entries.back().entity.get())) {
        unit->View()->PlayReviveEffect();
    }
}

}  // namespace Game
