/*
 * Answers a fetch in a later frame from the settings, and looks a value up among the activated
 * ones before the defaults.
 */
#include "services/local/LocalRemoteConfig.h"

#include "services/local/SystemLayer.h"

namespace Services::Local {

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void()> onEnded) {
    _status = FetchStatus::Pending;
    SystemLayer::Get().After(0, [this, onEnded] {
        _status = _settings.offline ? FetchStatus::Failure : FetchStatus::Success;
        // An offline fetch leaves the last fetched values as they were, so Activate can still
        // apply them.
        if (!_settings.offline) _fetched = _settings.remoteConfig;
        onEnded();
    });
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace Services::Local
