#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// A step on the way to a purchase, timed from the record's creation.
struct Feature_IAP_TRACK : BaseRecord<Feature_IAP_TRACK> {
    using Self = Feature_IAP_TRACK;

    ZORBE_RECORD_ENUM(EVENT_NAME, iap_track)
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action, _start, _end)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _click_more, _purchase_error, _purchase_success, _show, _click_button_iap,
                      _end)
    ZORBE_RECORD_ENUM(PLACEMENT, NONE, _home, _shop)

    static Self Create(std::string product_id, PLACEMENT placement);
    /// The record that was created last, as it was then.
    static Self GetCurrent() { return _feature(); }

    Self SetTypeShop(std::string text) { return With(&Self::type_shop, std::move(text)); }
    Self SetViewFrom(std::string text) { return With(&Self::view_from, std::move(text)); }
    Self SetErrorMessage(std::string text) { return With(&Self::error_message, std::move(text)); }
    /// Also sets the duration, to the whole seconds since `Create`.
    Self CreateAction(ACTION_TYPE actionType, ACTION_NAME actionName);

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText type_shop;
    PLACEMENT placement{};
    RecordText product_id, error_message, view_from, duration;
    /// Real seconds since the launch.
    float timeCreate = 0;
};
BOOST_DESCRIBE_STRUCT(Feature_IAP_TRACK, (),
                      (eventName, action_type, action_name, type_shop, placement, product_id, error_message, view_from,
                       duration, timeCreate))

}  // namespace Zorbe::BaseTracking
