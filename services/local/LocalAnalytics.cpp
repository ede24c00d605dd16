/*
 * Turns analytics calls into journal entries: an event holds its name and an object of parameters,
 * a user property its name and value.
 */
#include "services/local/LocalAnalytics.h"

#include "services/local/SystemLayer.h"

namespace Services::Local {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) {
    const auto status = _settings.analyticsStarts ? DependencyStatus::Available : DependencyStatus::Unavailable;
    // The status is settled at the call but delivered later, as callers of a service expect.
    SystemLayer::Get().After(0, [onResult, status] { onResult(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    JsonValue params = JsonValue::Object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visitor hands over each value in its own type, so numbers are not turned into text
        // first.
        std::visit([&](const auto& value) { params.Set(parameter.name, value); }, parameter.value);
    }
    JsonValue entry = JsonValue::Object({{"event", name}});
    entry.Set("params", std::move(params));
    _journal.Write(entry);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _journal.Write(JsonValue::Object({{"property", name}, {"value", value}}));
}

}  // namespace Services::Local
