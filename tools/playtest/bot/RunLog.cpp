/*
 * Builds run records by polling: each call of Watch compares the game's run count, level and
 * popups with what the last call left behind. A new count opens a record, a changed level closes a
 * stage, and an end popup or leaving the battle moves the record to the finished ones. The checks
 * come in that order, so one call can both close a stage and end the run.
 */
#include "tools/playtest/bot/RunLog.h"

#include "engine/base/Text.h"
#include "engine/scene/Application.h"
#include "game/core/Core.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/episodes/EpisodeWinPopup.h"
#include "game/ui/screens/PopupControl.h"

namespace Playtest {
namespace {

double ToHundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

}  // namespace

// Rounding happens only here, and for each number alone, so the written stages may not add up to
// the written total: two of 1.004 give 1.00 each but 2.01 together.
JsonValue RunRecord::ToJson() const {
    JsonValue names = JsonValue::Array();
    for (const Game::EntityUnitType type : types) names.Append(ToText(type));
    JsonValue stages = JsonValue::Array();
    for (const double stage : stageSeconds) stages.Append(ToHundredths(stage));
    return JsonValue::Object({{"episode", episode},
                              {"level", level},
                              {"seconds", ToHundredths(seconds)},
                              {"won", won},
                              {"types", names},
                              {"stageSeconds", stages}});
}

void RunLog::Watch(double now) {
    const auto* router = Game::PopupControl::Instance();
    if (!router) return;
    const Game::GameData& run = Game::BehaviourBase::GameData();
    const int round = Game::BehaviourBase::PlayerData().sessionRounds;
    // Looks through all the router's states, since a popup may be the current one while the battle
    // is still among them.
    const bool isInBattle = std::ranges::count(router->States(), router->GameplayScreen) > 0;

    if (round != _round) {
        // Whatever is still open was ended and replaced while nobody watched.
        _open.reset();
        // The new count isn't stored yet, so the next call tries again until the run has a level
        // and its data.
        if (!isInBattle || run.level < 1 || !run.levelData) return;
        // Stays the same after the run ends, which keeps a lingering end popup from opening a
        // second record for it.
        _round = round;
        _open = RunRecord{.episode = run.episode, .level = run.level};
        // Moves the stage's start to the session's clock: at 100 here, a stage that began 3
        // seconds ago by the game's clock started at 97.
        _stageStart = now - (Time::Now() - run.levelData->timeStart);
    }
    if (!_open) return;
    // Levels that pass between two calls share one entry: going from 3 to 5 adds a single stage.
    if (run.level != _open->level) EndStage(now);
    _open->level = run.level;

    const bool hasWon = router->CurrentState() == router->EpisodeWinPopup;
    if (hasWon || !isInBattle || router->CurrentState() == router->LosePopup) Finish(now, hasWon);
}

void RunLog::EndStage(double now) {
    // The old start is read and replaced in one step, so stages join without a gap.
    _open->stageSeconds.push_back(now - std::exchange(_stageStart, now));
    _open->seconds += _open->stageSeconds.back();
}

void RunLog::Finish(double now, bool won) {
    EndStage(now);
    _open->won = won;
    _open->types = Game::BehaviourBase::GameData().upgradeData.GetUnlocekedTypes();
    _finished.push_back(*std::exchange(_open, std::nullopt));
}

}  // namespace Playtest
