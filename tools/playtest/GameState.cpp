/*
 * Gathers a snapshot of the game into one JSON object. The screens come from the popup router, the
 * run and the player from the data controller, and the time scale and errors from the session. The
 * router and the controller are each checked for null on their own, so an answer can be given
 * before either exists.
 */
#include "tools/playtest/GameState.h"

#include "engine/base/Text.h"
#include "game/battle/IEntity.h"
#include "game/core/DataController.h"
#include "game/core/save/PlayerData.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Playtest {
namespace {

// Names the screens in the order in which the router holds them.
JsonValue DescribeScreens() {
    JsonValue names = JsonValue::Array();
    if (const auto* router = Game::PopupControl::Instance()) {
        for (const Game::UIScreenBase* screen : router->States()) names.Append(screen->Object().Name());
    }
    return names;
}

JsonValue DescribeErrors(const Session& session) {
    JsonValue lines = JsonValue::Array();
    for (const std::string& line : session.Errors()) lines.Append(line);
    return lines;
}

JsonValue DescribeUnits(const Game::GameData& run) {
    JsonValue units = JsonValue::Array();
    for (const auto& [id, entity] : run.EntityPool()) {
        // The pool can still hold entities that have been destroyed, and these are no longer part
        // of the battle. The pool's id is not written either, so a reader cannot use it to follow
        // a unit from one answer to the next.
        if (entity->IsDestroyed()) continue;
        units.Append(JsonValue::Object({{"type", ToText(entity->GetEntityUnitType())},
                                        {"ally", entity->IsAlly()},
                                        {"x", entity->GetPosition().x},
                                        {"y", entity->GetPosition().y},
                                        {"health", entity->GetHealth()}}));
    }
    return units;
}

}  // namespace

JsonValue DescribeState(const Session& session) {
    const float timeScale = session.GetApp().GetClock().scale;
    const Game::DataController* data = Game::DataController::Instance();
    // Taken from the controller, so it is null exactly when `data` is. The checks on either one
    // below amount to the same.
    const Game::GameData* run = data ? &data->GameData() : nullptr;
    // The keys are the same in both cases and only their values change, so a reader can tell "no
    // run yet" from a null without testing for a missing key.
    return JsonValue::Object({{"screens", DescribeScreens()},
                              {"timeScale", timeScale},
                              {"episode", run ? run->episode : JsonValue()},
                              {"level", run ? run->level : JsonValue()},
                              {"money", run ? run->Money().ToDouble() : JsonValue()},
                              {"crowns", run ? run->Crown().ToDouble() : JsonValue()},
                              {"units", run ? DescribeUnits(*run) : JsonValue::Array()},
                              {"player", data ? JsonForm<Game::PlayerData>::Write(data->PlayerData()) : JsonValue()},
                              {"errors", DescribeErrors(session)}});
}

}  // namespace Playtest
