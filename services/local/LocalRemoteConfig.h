/*
 * Keeps three sets of values: the defaults, those last fetched and those in force. A fetch fills
 * the second, and Activate copies it to the third, which lookups read first.
 */
#pragma once

#include "services/RemoteConfigService.h"
#include "services/local/LocalSettings.h"

namespace Services::Local {

/// Serves the values of `services.json`. It has no cache, so every fetch asks anew.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(const LocalSettings& settings) : _settings(settings) {}

    void SetDefaults(Values defaults) override { _defaults = std::move(defaults); }
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void()> onEnded) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    // Replaces the whole set, so a key that the last fetch lacked falls back to its default.
    void Activate() override { _active = _fetched; }
    std::string GetValue(std::string_view key) const override;

private:
    const LocalSettings& _settings;
    FetchStatus _status = FetchStatus::Pending;
    Values _defaults;
    Values _fetched;
    Values _active;
};

}  // namespace Services::Local
