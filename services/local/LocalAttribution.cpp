/*
 * Records purchases and ad revenue in one journal, where the entry's type tells them apart. A
 * purchase is written first and then confirmed to the callback that Start stored, if there is one.
 */
#include "services/local/LocalAttribution.h"

#include "engine/base/EnumNames.h"
#include "services/local/SystemLayer.h"

namespace Services::Local {

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    _journal.Write(JsonValue::Object({{"type", "purchase"},
                                      {"productId", event.productId},
                                      {"revenue", event.revenue},
                                      {"currency", event.currency},
                                      {"purchaseToken", event.purchaseToken}}));
    // The event is copied because the routine runs after this call has returned, when the caller's
    // own may be gone.
    if (_onEventSuccess) SystemLayer::Get().After(0, [this, event] { _onEventSuccess(event); });
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    JsonValue entry = JsonValue::Object({{"type", "adRevenue"},
                                         {"source", EnumName(revenue.source)},
                                         {"revenue", revenue.revenue},
                                         {"currency", revenue.currency},
                                         {"adUnit", revenue.adUnit},
                                         {"placement", revenue.placement}});
    // An unknown network leaves its key out altogether.
    if (revenue.network) entry.Set("network", *revenue.network);
    _journal.Write(entry);
}

}  // namespace Services::Local
