#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/Namespace.h"

namespace Services {

enum class FetchStatus { Success, Failure, Pending };

/// Texts by key that can be changed without a new release.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigService() = default;

    /// What stands in for the keys that the server does not have.
    virtual void SetDefaults(Values defaults) = 0;
    /// Asks the server, unless the last answer is younger than the expiration. `onEnded` runs whatever the outcome.
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void()> onEnded) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate() = 0;
    /// The value in force, else the default, else an empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace Services
