#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Namespace.h"
#include "services/AnalyticsService.h"

namespace Zorbe {

using Parameter = Services::AnalyticsParameter;

/// Starts the analytics service and sends it events and user properties. Whatever comes while it is not ready is
/// dropped.
class ZbFirebase {
public:
    /// On success runs the handler and then starts `ZbRemoteConfig` and `ZbTrack`. Only the launch's first call
    /// counts, so a failed start is not retried.
    static void Init(std::function<void()> onInitCompleted = {});
    static bool IsFirebaseReady();
    /// The start has come to an end, good or bad.
    static bool IsFirebaseInitSuccess();
    /// A one-shot hook for a successful start.
    static std::function<void()>& onFirebaseInitCompleted();

    static void LogEvent(std::string_view name, std::span<const Parameter> adParameters = {});
    /// Like `LogEvent`, but holds the event for up to 10 real seconds while the start has not ended.
    static void LogEventAsync(std::string name, std::vector<Parameter> adParameters = {});
    static void SetUserProperty(std::string_view name, std::string_view property);
};

}  // namespace Zorbe
