/*
 * Defines the analytics event for a level's start, end or revival. The creating methods set the
 * action and the result, the setters add details, and whatever remains unset or `NONE` is left out
 * when `Track` sends the record.
 */
#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// The start or the end of a level, or a revival in it.
struct Feature_LEVEL_TRACK : BaseRecord<Feature_LEVEL_TRACK> {
    using Self = Feature_LEVEL_TRACK;

    ZORBE_RECORD_ENUM(EVENT_NAME, level_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end, _surrender, _revive)
    ZORBE_RECORD_ENUM(RESULT, NONE, _win, _lose)
    ZORBE_RECORD_ENUM(IS_USE_BOOSTER, NONE, _1, _0)
    ZORBE_RECORD_ENUM(IS_VIEW_ADS, NONE, _0, _1)

    static Self Create(int level);
    // None of these methods fills in the duration or the step; the caller adds them with the
    // setters.
    static Self CreateStartEvent(int level);
    static Self CreateWinEvent(int level);
    static Self CreateLoseEvent(int level, std::string loseReason);
    static Self CreateSurrenderEvent(int level, std::string surrenderReason);
    static Self CreateReviveEvent(int level);

    // Numbers are kept as text so that an unset one can be told from 0, which is sent.
    Self SetLevel(int value) { return With(&Self::level, ToText(value)); }
    Self SetStep(int value) { return With(&Self::step, ToText(value)); }
    Self SetDuration(int seconds) { return With(&Self::duration, ToText(seconds)); }
    Self SetMode(std::string text) { return With(&Self::mode, std::move(text)); }
    Self SetLoseReason(std::string text) { return With(&Self::lose_reason, std::move(text)); }
    Self SetReviveType(std::string text) { return With(&Self::revive_type, std::move(text)); }
    Self SetReviveReason(std::string text) { return With(&Self::revive_reason, std::move(text)); }
    // Changes the result only; the action type and name stay as they were created.
    Self SetResult(bool isWin) { return With(&Self::result, isWin ? RESULT::_win : RESULT::_lose); }
    // Passing false sends `_0`, whereas never calling the setter leaves `NONE` and sends nothing.
    // The two flag enumerations list `_0` and `_1` in opposite order, so use the names and not the
    // underlying numbers.
    Self SetIsUseBooster(bool is) { return With(&Self::is_use_booster, is ? IS_USE_BOOSTER::_1 : IS_USE_BOOSTER::_0); }
    Self SetIsViewAds(bool is) { return With(&Self::is_view_ads, is ? IS_VIEW_ADS::_1 : IS_VIEW_ADS::_0); }

    // Stays first, because the first described value becomes the event's name.
    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText level, step, mode;
    RESULT result{};
    RecordText duration, lose_reason;
    IS_USE_BOOSTER is_use_booster{};
    IS_VIEW_ADS is_view_ads{};
    RecordText revive_reason, revive_type;

private:
    static Self CreateEvent(int level, ACTION_TYPE type, ACTION_NAME name, RESULT result = {},
                            RecordText loseReason = {});
};
// This order, not that of the declarations, decides the order of the parameters.
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_TRACK, (),
                      (eventName, action_type, action_name, level, step, mode, result, duration, lose_reason,
                       is_use_booster, is_view_ads, revive_reason, revive_type))

}  // namespace Zorbe::BaseTracking
