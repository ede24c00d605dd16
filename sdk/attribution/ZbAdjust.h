#pragma once

#include <string>

#include "sdk/Namespace.h"
#include "services/AttributionService.h"
#include "services/StoreProduct.h"

namespace Zorbe {

/// Starts the attribution service and tells it of every paid ad impression and every purchase.
class ZbAdjust {
public:
    /// Throws when `ZorbeAdjustSetting` is absent.
    static void Init();

    static void TrackRevenueMax(double revAmount, const std::string& revCurrency, const std::string& network,
                                const std::string& adUnit, const std::string& placement);
    static void TrackRevenueAdmob(double revAmount, const std::string& revCurrency, const std::string& adUnit,
                                  const std::string& placement);
    static void TrackRevenue(const Services::AdRevenue& adRevenue);

    /// Reports the store's price in the store's currency. Never throws, so that it cannot spoil a purchase.
    static void TrackEventIAPAdjust(const Services::Product& product);
    static void TrackEventIAPAdjust(const Services::PurchaseEvent& purchaseEventArgs);

    /// Hears of each event that the service accepted. There is nothing to do then.
    static void EventSuccessDelegate(const Services::AttributionEvent&) {}
};

}  // namespace Zorbe
