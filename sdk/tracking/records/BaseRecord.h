#pragma once

#include "engine/scene/Application.h"
#include "sdk/tracking/ZbTrack.h"

/// The SDK's ready-made event records. A creating operation gives a record, its setters each give a copy so that they
/// chain, and `Track` sends it: `Feature_BOOSTER_TRACK::Create("hint", 2).SetPlacement("shop").Track()`.
namespace Zorbe::BaseTracking {

/// What the ready-made records share.
template <class Self>
class BaseRecord {
public:
    void Track() const { ZbTrack::LogEvent(static_cast<const Self&>(*this)); }

protected:
    /// The record of this kind that was created last.
    static Self& _feature() { return LaunchState<Self>(); }
    static Self Remember(Self record) { return _feature() = std::move(record); }

    template <class Property, class Value>
    Self With(Property Self::*property, Value&& value) {
        Self& self = static_cast<Self&>(*this);
        self.*property = std::forward<Value>(value);
        return self;
    }
};

/// A record of something gained or spent. Nothing at all counts as spent.
template <class Self>
class FlowRecord : public BaseRecord<Self> {
public:
    ZORBE_RECORD_ENUM(ACTION_TYPE, NONE, _action)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _in, _out)

    Self SetPlacement(std::string text) { return this->With(&Self::placement, std::move(text)); }

protected:
    static Self CreateFlow(RecordText Self::*subject, std::string name, int value) {
        Self record;
        record.action_type = ACTION_TYPE::_action;
        record.action_name = value > 0 ? ACTION_NAME::_in : ACTION_NAME::_out;
        record.*subject = std::move(name);
        record.value = ToText(value);
        return BaseRecord<Self>::Remember(std::move(record));
    }
};

}  // namespace Zorbe::BaseTracking
