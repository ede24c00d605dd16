#pragma once

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "services/Namespace.h"

namespace Services {

enum class AttributionEnvironment { Test, Production };
BOOST_DESCRIBE_ENUM(AttributionEnvironment, Test, Production)

/// A purchase, reported under the token that the service issued for that kind of event.
struct AttributionEvent {
    std::string eventToken;
    double revenue = 0;
    std::string currency;
    std::string productId;
    std::string purchaseToken;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Test;
    float startDelaySeconds = 0;
    /// Hears of each event that was accepted.
    std::function<void(const AttributionEvent&)> onEventSuccess;
};

enum class AdRevenueSource { Mediation, SecondNetwork };
BOOST_DESCRIBE_ENUM(AdRevenueSource, Mediation, SecondNetwork)

/// What one ad impression earned.
struct AdRevenue {
    AdRevenueSource source = AdRevenueSource::Mediation;
    double revenue = 0;
    std::string currency;
    std::optional<std::string> network;
    std::string adUnit;
    std::string placement;
};

/// Credits the money that a player brings to the campaign that brought the player.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Services
