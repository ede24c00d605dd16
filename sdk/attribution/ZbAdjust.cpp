#include "sdk/attribution/ZbAdjust.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "sdk/LoadSettings.h"
#include "sdk/attribution/ZorbeAdjustSetting.h"

namespace Zorbe {
namespace {

using Services::AdRevenueSource;
using Services::AttributionService;

/// The token lies in a JSON text inside a JSON text inside the receipt. Empty when a member is missing; throws when
/// one is not what it should be.
std::string PurchaseTokenOf(const std::string& receipt) {
    std::string text = receipt;
    for (const char* name : {"Payload", "json", "purchaseToken"}) {
        const JsonValue document = JsonValue::Parse(text);
        const JsonValue* member = document.Find(name);
        if (!member) return {};
        text = member->AsString();
    }
    return text;
}

}  // namespace

void ZbAdjust::Init() {
    const ZorbeAdjustSetting setting = Required(ZorbeAdjustSetting::LoadInstance());
    Service<AttributionService>().Start(
        {setting.AdjustAppToken(), setting.Environment(), setting.initAdjustDelay, EventSuccessDelegate});
}

void ZbAdjust::TrackRevenueMax(double revAmount, const std::string& revCurrency, const std::string& network,
                               const std::string& adUnit, const std::string& placement) {
    TrackRevenue({AdRevenueSource::Mediation, revAmount, revCurrency, network, adUnit, placement});
}

void ZbAdjust::TrackRevenueAdmob(double revAmount, const std::string& revCurrency, const std::string& adUnit,
                                 const std::string& placement) {
    TrackRevenue({AdRevenueSource::SecondNetwork, revAmount, revCurrency, std::nullopt, adUnit, placement});
}

void ZbAdjust::TrackRevenue(const Services::AdRevenue& adRevenue) {
    Service<AttributionService>().TrackAdRevenue(adRevenue);
}

void ZbAdjust::TrackEventIAPAdjust(const Services::Product& product) {
    try {
        const std::string token = Required(ZorbeAdjustSetting::LoadInstance()).AdjustTokenIAP();
        if (Trim(token).empty()) {
            Log::Error("The purchase event token is missing from ZorbeAdjustSetting");
            return;
        }
        Service<AttributionService>().TrackEvent(
            {token, product.price, product.isoCurrencyCode, product.id, PurchaseTokenOf(product.receipt)});
    } catch (const std::exception&) {
        // The purchase goes on unreported. The message could quote the receipt, so it stays out of the log.
    }
}

void ZbAdjust::TrackEventIAPAdjust(const Services::PurchaseEvent& purchaseEventArgs) {
    TrackEventIAPAdjust(purchaseEventArgs.purchasedProduct);
}

}  // namespace Zorbe
