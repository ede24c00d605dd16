/*
 * Forwards older tracking calls to the SDK and keeps no state. Records go to `ZbTrack` and bare
 * event names to `ZbFirebase`, with the argument's type choosing between the two `LogEvent`
 * overloads.
 */
#pragma once

#include <string_view>

#include "sdk/analytics/ZbFirebase.h"
#include "sdk/tracking/ZbTrack.h"

namespace Game::Analytics {

/// Other names for the SDK's tracking operations. New code uses `AppTrackingEvent`.
struct Tracker {
    [[deprecated("Use ZorbeTracker.LogEvent instead")]] static void LogEvent(const Zorbe::Record auto& eventType) {
        Zorbe::ZbTrack::LogEvent(eventType);
    }

    [[deprecated("Use ZorbeTracker.LogEvent instead")]] static void LogEvent(std::string_view eventName) {
        Zorbe::ZbFirebase::LogEvent(eventName);
    }

    [[deprecated("Use ZorbeTracker.SetUserProperties instead")]] static void SetUserProperties(
        const Zorbe::Record auto& eventType) {
        Zorbe::ZbTrack::SetUserProperties(eventType);
    }

    // Makes the same call as `LogEvent` with text, so swapping one for the other changes nothing
    // that is sent.
    [[deprecated("Use ZorbeTracker.LogEventML instead")]] static void LogEventML(std::string_view eventName) {
        Zorbe::ZbFirebase::LogEvent(eventName);
    }
};

}  // namespace Game::Analytics
