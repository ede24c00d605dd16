#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <boost/describe/enum.hpp>

#include "services/Namespace.h"

namespace Services {

enum class DependencyStatus { Available, Unavailable };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Collects what players do. It may be used, and so may `RemoteConfigService`, once its dependencies are available.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

}  // namespace Services
