#pragma once

#include "services/AnalyticsService.h"
#include "services/local/Journal.h"
#include "services/local/LocalSettings.h"

namespace Services::Local {

/// Writes events and user properties to a journal. The user id is the property "user_id".
class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics(const LocalSettings& settings, std::filesystem::path journal)
        : _settings(settings), _journal(std::move(journal)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }

private:
    const LocalSettings& _settings;
    Journal _journal;
};

}  // namespace Services::Local
