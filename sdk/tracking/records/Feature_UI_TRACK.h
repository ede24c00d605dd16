/*
 * Describes a button press as a record whose action type and name are fixed by Create, while the
 * placement and the button's name come from the caller. The setters replace one text each and
 * return a record, so that calls can be chained.
 */
#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// A button was pressed.
struct Feature_UI_TRACK : BaseRecord<Feature_UI_TRACK> {
    using Self = Feature_UI_TRACK;

    ZORBE_RECORD_ENUM(EVENT_NAME, ui_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _click)

    static Self Create(std::string placement, std::string buttonName) {
        return Remember({.action_type = ACTION_TYPE::_action,
                         .action_name = ACTION_NAME::_click,
                         .placement = std::move(placement),
                         .button_name = std::move(buttonName)});
    }

    Self SetPlacement(std::string text) { return With(&Self::placement, std::move(text)); }
    Self SetButtonName(std::string text) { return With(&Self::button_name, std::move(text)); }

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText placement, button_name;
};
// Reflection sees the members listed here and no others, so a new field must be added to this list
// too.
BOOST_DESCRIBE_STRUCT(Feature_UI_TRACK, (), (eventName, action_type, action_name, placement, button_name))

}  // namespace Zorbe::BaseTracking
