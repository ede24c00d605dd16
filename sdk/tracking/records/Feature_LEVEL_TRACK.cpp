/*
 * Builds the level records. Each creating method picks an action type, an action name and
 * sometimes a result, and `CreateEvent` assembles and remembers the record.
 */
#include "sdk/tracking/records/Feature_LEVEL_TRACK.h"

namespace Zorbe::BaseTracking {

// Both actions are `NONE` and so not sent, unless the caller sets the fields.
Feature_LEVEL_TRACK Feature_LEVEL_TRACK::Create(int level) {
    return CreateEvent(level, ACTION_TYPE::NONE, ACTION_NAME::NONE);
}

Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateStartEvent(int level) {
    return CreateEvent(level, ACTION_TYPE::_start, ACTION_NAME::_start);
}

Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateWinEvent(int level) {
    return CreateEvent(level, ACTION_TYPE::_end, ACTION_NAME::_end, RESULT::_win);
}

Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateLoseEvent(int level, std::string loseReason) {
    return CreateEvent(level, ACTION_TYPE::_end, ACTION_NAME::_end, RESULT::_lose, std::move(loseReason));
}

// A surrender counts as a loss; only the action name sets it apart, and its reason travels as
// `lose_reason`.
Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateSurrenderEvent(int level, std::string surrenderReason) {
    return CreateEvent(level, ACTION_TYPE::_end, ACTION_NAME::_surrender, RESULT::_lose, std::move(surrenderReason));
}

Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateReviveEvent(int level) {
    return CreateEvent(level, ACTION_TYPE::_action, ACTION_NAME::_revive);
}

Feature_LEVEL_TRACK Feature_LEVEL_TRACK::CreateEvent(int level, ACTION_TYPE type, ACTION_NAME name, RESULT result,
                                                     RecordText loseReason) {
    // Initialisers must follow the fields' declaration order. A win on level 7 gives `_end`,
    // `_end`, "7" and `_win`, with no lose reason.
    return Remember({.action_type = type,
                     .action_name = name,
                     .level = ToText(level),
                     .result = result,
                     .lose_reason = std::move(loseReason)});
}

}  // namespace Zorbe::BaseTracking
