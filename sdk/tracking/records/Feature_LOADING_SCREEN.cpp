/*
 * Tracks both ends of a loading: the start is remembered with its time, and the end reuses that
 * record to work out the duration.
 */
#include "sdk/tracking/records/Feature_LOADING_SCREEN.h"

namespace Zorbe::BaseTracking {

void Feature_LOADING_SCREEN::TrackEventStartLoading() {
    Remember({.action_name = ACTION_NAME::_start, .timeStart = static_cast<float>(Time::RealNow())}).Track();
}

void Feature_LOADING_SCREEN::TrackEventEndLoading() {
    Feature_LOADING_SCREEN& record = _feature();
    record.action_name = ACTION_NAME::_end;
    // The cast drops the fraction: 3.9 seconds are sent as 3.
    record.duration = ToText(static_cast<int>(Time::RealNow() - record.timeStart));
    record.Track();
}

void Feature_LOADING_SCREEN::Track() const {
    ZbTrack::LogEventAsync(*this);
}

}  // namespace Zorbe::BaseTracking
