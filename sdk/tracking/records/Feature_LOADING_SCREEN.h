#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// The start or the end of loading.
struct Feature_LOADING_SCREEN : BaseRecord<Feature_LOADING_SCREEN> {
    ZORBE_RECORD_ENUM(EVENT_NAME, loading_screen)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _start, _end)

    static void TrackEventStartLoading();
    /// With the whole seconds since the start was tracked, or else since the launch.
    static void TrackEventEndLoading();

    void Track() const;

    EVENT_NAME eventName{};
    RecordText duration;
    ACTION_NAME action_name{};
    /// Real seconds since the launch. Not sent.
    float timeStart = 0;
};
BOOST_DESCRIBE_STRUCT(Feature_LOADING_SCREEN, (), (eventName, duration, action_name))

}  // namespace Zorbe::BaseTracking
