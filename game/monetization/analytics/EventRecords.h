/*
 * Describes analytics events as plain structs whose field names and order can be read by
 * reflection. A caller fills in one record and passes it to `AppTrackingEvent::LogEvent`, which
 * hands it to the SDK. `eventName` comes first and has one possible value, so a default-made
 * record already says which event it is. Choices from a fixed set are enums nested in their struct
 * and starting from `NONE`, while open-ended values are `RecordText`. Enums that share a name,
 * such as `TYPE` for cards and gems, are thus separate types that cannot be mixed.
 */
#pragma once

#include "game/core/Prelude.h"
#include "sdk/tracking/Record.h"

/// The game's analytics events, one record each. Reports are built on the names and their order: change neither.
namespace Game::Analytics {

using Zorbe::RecordText;

struct Feature_UI_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, ui_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _click)

    EVENT_NAME eventName{};
    // The braces set the zero enumerator, here `NONE`. Without them, a record declared as a plain
    // local variable would hold an indeterminate value in each enum that its caller does not set.
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText placement, button_name;
};
// Reflection sees only the members listed here, in this order. A new field has to go into both the
// struct and this list, at the same position; the empty parentheses mean that there are no base
// classes.
BOOST_DESCRIBE_STRUCT(Feature_UI_TRACK, (), (eventName, action_type, action_name, placement, button_name))

struct Feature_LOADING_SCREEN {
    ZORBE_RECORD_ENUM(EVENT_NAME, loading_screen)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end)

    EVENT_NAME eventName{};
    RecordText duration;
    ACTION_NAME action_name{};
};
BOOST_DESCRIBE_STRUCT(Feature_LOADING_SCREEN, (), (eventName, duration, action_name))

struct Feature_LEVEL_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, level_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end, _surrender, _revive)
    ZORBE_RECORD_ENUM(RESULT, NONE, _win, _lose)
    ZORBE_RECORD_ENUM(IS_USE_BOOSTER, NONE, _1, _0)
    ZORBE_RECORD_ENUM(IS_VIEW_ADS, NONE, _0, _1)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText level, step, mode;
    RESULT result{};
    RecordText duration, lose_reason;
    // `IS_USE_BOOSTER` lists `_1` before `_0`, the reverse of `IS_VIEW_ADS`, so choose the value
    // by name. Casting `1 + flag` for a true flag gives 2, which is `_1` for ads but `_0` for
    // boosters.
    IS_USE_BOOSTER is_use_booster{};
    IS_VIEW_ADS is_view_ads{};
    RecordText revive_reason, revive_type, chapter_id;
};
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_TRACK, (),
                      (eventName, action_type, action_name, level, step, mode, result, duration, lose_reason,
                       is_use_booster, is_view_ads, revive_reason, revive_type, chapter_id))

struct Feature_IAP_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, iap_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action, _start, _end)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _click_more, _purchase_error, _purchase_success, _show, _click_button_iap,
                      _end)
    ZORBE_RECORD_ENUM(PLACEMENT, NONE, _home, _shop)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    // Not convertible from `action_type` by number: `_end` is 3 there and 6 here.
    ACTION_NAME action_name{};
    RecordText type_shop;
    // `AppTrackingEvent::IapPlacement` is an alias of this enum and the pack grants pass `_shop`
    // by name, so renaming an enumerator breaks callers as well as reports.
    PLACEMENT placement{};
    RecordText product_id, error_message, view_from, duration;
};
BOOST_DESCRIBE_STRUCT(Feature_IAP_TRACK, (),
                      (eventName, action_type, action_name, type_shop, placement, product_id, error_message, view_from,
                       duration))

struct Feature_BOOSTER_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, booster_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _in, _out)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    // `_in` is 1 and `_out` is 2 here, while the gem and star records number them the other way
    // round.
    ACTION_NAME action_name{};
    RecordText booster_name, placement, value;
};
BOOST_DESCRIBE_STRUCT(Feature_BOOSTER_TRACK, (), (eventName, action_type, action_name, booster_name, placement, value))

struct Feature_TUTORIAL_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, tutorial_track)
    ZORBE_RECORD_ENUM(TYPE_TUTORIAL, NONE, _ingame, _workshop, _card)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _start)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end)

    EVENT_NAME eventName{};
    TYPE_TUTORIAL type_tutorial{};
    ACTION_TYPE action_type{};
    // `_end` can be named here, but `AppTrackingEvent::PushEvent_TutorialEnd` has an empty body
    // and sends no record.
    ACTION_NAME action_name{};
    RecordText step;
};
BOOST_DESCRIBE_STRUCT(Feature_TUTORIAL_TRACK, (), (eventName, type_tutorial, action_type, action_name, step))

struct Feature_INGAME_CURRENCY {
    ZORBE_RECORD_ENUM(EVENT_NAME, ingame_currency)
    ZORBE_RECORD_ENUM(PLACEMENT, NONE, _kill_enemy, _treasure_reward, _add_unit_idunit, _upgrade_attack_idunit,
                      _upgrade_health_idunit, _upgrade_attackspeed_idunit, _unlock_idunit)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action)
    ZORBE_RECORD_ENUM(CURRENCY, NONE, _coin)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _in, _out)

    EVENT_NAME eventName{};
    PLACEMENT placement{};
    ACTION_TYPE action_type{};
    RecordText value;
    CURRENCY currency{};
    RecordText group_placement;
    ACTION_NAME action_name{};
};
BOOST_DESCRIBE_STRUCT(Feature_INGAME_CURRENCY, (),
                      (eventName, placement, action_type, value, currency, group_placement, action_name))

struct Feature_CHAPTER_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, chapter_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _start)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    // `action_name` is text here and an enum in the other records that have it, so the compiler
    // does not catch a misspelt action.
    RecordText action_name, chapter;
};
BOOST_DESCRIBE_STRUCT(Feature_CHAPTER_TRACK, (), (eventName, action_type, action_name, chapter))

struct Feature_COIN_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, coin_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action, _in, _out)

    EVENT_NAME eventName{};
    // Carries the direction, `_in` or `_out`, because this record has no `action_name`.
    ACTION_TYPE action_type{};
    RecordText chapter_id, level_id, id_unit, value;
};
BOOST_DESCRIBE_STRUCT(Feature_COIN_TRACK, (), (eventName, action_type, chapter_id, level_id, id_unit, value))

struct Feature_CARD_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, card_track)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _end, _start, _action, _card_equip)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _end, _start, _action)
    ZORBE_RECORD_ENUM(TYPE, NONE, _gacha1, _gacha10, _unlock_new_slot)

    EVENT_NAME eventName{};
    // The name comes before the type in this record and in the upgrade one, the reverse of the
    // level and IAP records. Values given by position must follow that order.
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
    RecordText duration;
    TYPE type{};
    RecordText id_card;
};
BOOST_DESCRIBE_STRUCT(Feature_CARD_TRACK, (), (eventName, action_name, action_type, duration, type, id_card))

struct Feature_UPGRADE_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, upgrade_track)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end, _upgrade_skill_star, _unlock_range_star)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
    ZORBE_RECORD_ENUM(UPGRADE_TYPE, NONE, _attack, _defense, _utility)

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};
    RecordText duration, id_workshop;
    // `NONE` takes 0, so a panel index counted from zero cannot simply be cast: index 0 would
    // become `NONE` and index 1 `_attack`.
    UPGRADE_TYPE upgrade_type{};
};
BOOST_DESCRIBE_STRUCT(Feature_UPGRADE_TRACK, (),
                      (eventName, action_name, action_type, duration, id_workshop, upgrade_type))

struct Feature_GEM_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, gem_track)
    ZORBE_RECORD_ENUM(TYPE, NONE, _out, _in)
    ZORBE_RECORD_ENUM(POSITION, NONE, _gacha1, _gacha10, _unlock_new_slot, _iap, _free_reward, _daily_free,
                      _video_reward)

    EVENT_NAME eventName{};
    TYPE type{};
    RecordText value;
    // A fixed set, so a new source or use of gems needs an enumerator here before it can be
    // reported.
    POSITION position{};
};
BOOST_DESCRIBE_STRUCT(Feature_GEM_TRACK, (), (eventName, type, value, position))

struct Feature_STAR_TRACK {
    ZORBE_RECORD_ENUM(EVENT_NAME, star_track)
    ZORBE_RECORD_ENUM(TYPE, NONE, _out, _in)

    EVENT_NAME eventName{};
    RecordText value;
    TYPE type{};
    // Free text, unlike the gem record's `position`, so a new place needs no change to this
    // record.
    RecordText position;
};
BOOST_DESCRIBE_STRUCT(Feature_STAR_TRACK, (), (eventName, value, type, position))

}  // namespace Game::Analytics
