#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// A booster was gained or used.
struct Feature_BOOSTER_TRACK : FlowRecord<Feature_BOOSTER_TRACK> {
    ZORBE_RECORD_ENUM(EVENT_NAME, booster_track)

    static Feature_BOOSTER_TRACK Create(std::string booster_name, int value) {
        return CreateFlow(&Feature_BOOSTER_TRACK::booster_name, std::move(booster_name), value);
    }

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText booster_name, placement, value;
};
BOOST_DESCRIBE_STRUCT(Feature_BOOSTER_TRACK, (), (eventName, action_type, action_name, booster_name, placement, value))

/// What the records of the two kinds of currency share.
template <class Self>
struct CurrencyRecord : FlowRecord<Self> {
    static Self Create(std::string currency, int value) {
        return FlowRecord<Self>::CreateFlow(&Self::currency, std::move(currency), value);
    }

    Self SetGroupPlacement(std::string text) { return this->With(&Self::group_placement, std::move(text)); }
};

/// A currency that is bought with money was gained or spent.
struct Feature_HARD_CURRENCY : CurrencyRecord<Feature_HARD_CURRENCY> {
    ZORBE_RECORD_ENUM(EVENT_NAME, hard_currency)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText currency, value, placement, group_placement;
};
BOOST_DESCRIBE_STRUCT(Feature_HARD_CURRENCY, (),
                      (eventName, action_type, action_name, currency, value, placement, group_placement))

/// A currency that is earned by playing was gained or spent.
struct Feature_SOFT_CURRENCY : CurrencyRecord<Feature_SOFT_CURRENCY> {
    ZORBE_RECORD_ENUM(EVENT_NAME, soft_currency)

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    RecordText group_placement, currency, value, placement;
};
BOOST_DESCRIBE_STRUCT(Feature_SOFT_CURRENCY, (),
                      (eventName, action_type, action_name, group_placement, currency, value, placement))

}  // namespace Zorbe::BaseTracking
