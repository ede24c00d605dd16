/*
 * Turns one paid impression into its analytics and attribution reports. Each impression is
 * reported singly and also added to a running total, which ZorbeMediationGoj keeps between
 * launches.
 */
#include "sdk/mediation/adapters/AdRevenueReport.h"

#include <algorithm>

#include "engine/scene/Application.h"
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/attribution/ZbAdjust.h"
#include "sdk/mediation/ZbMediation.h"
#include "sdk/mediation/ZorbeMediationGoj.h"

namespace Zorbe {
namespace {

using Services::AdInfo;
using Services::AdService;

bool Contains(const auto& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

void Accumulate(double revenue) {
    ZorbeMediationGoj& host = ZorbeMediationGoj::Instance();
    float total = host.GetTaichiTroasCache() + static_cast<float>(revenue);
    // With a threshold of 0.5 and 0.4 carried over, an impression of 0.2 sends 0.6 and leaves 0,
    // while one of 0.05 sends nothing and leaves 0.45. The whole total goes out, not just the
    // threshold's worth.
    if (total >= ZbMediation::config().taichi_Thresshold) {
        const Parameter parameters[] = {{"currency", "usd"}, {"value", static_cast<double>(total)}};
        ZbFirebase::LogEvent("ad_revenue_with_threshold", parameters);
        total = 0;
    }
    host.SetTaichiTroasCache(total);
}

/// The bidding network reports its own impressions, except at the placements that the configuration lists.
bool IsReportedByItsNetwork(const AdInfo& ad) {
    const auto Network_Admob = Service<AdService>().BiddingNetworkNames();
    const auto& placements = ZbMediation::config().appids_admob;
    // A missing list means no exceptions: each impression of a bidding network then counts as
    // reported by that network.
    return Contains(Network_Admob, ad.networkName) && !(placements && Contains(*placements, ad.networkPlacement));
}

}  // namespace

void ReportAdRevenue(const AdInfo& ad) {
    Accumulate(ad.revenue);
    const Parameter parameters[] = {{"ad_platform", Service<AdService>().PlatformName()},
                                    {"ad_unit", ad.adUnitId},
                                    {"ad_format", ad.adFormat},
                                    {"ad_network", ad.networkName},
                                    {"currency", "usd"},
                                    {"value", ad.revenue}};
    ZbFirebase::LogEvent("paid_ad_impression", parameters);
    // Holding this event back for such networks keeps their impressions from being counted twice.
    // The paid event above goes out either way.
    if (!IsReportedByItsNetwork(ad)) ZbFirebase::LogEvent("ad_impression", parameters);
    ZbAdjust::TrackRevenueMax(ad.revenue, "USD", ad.networkName, ad.adUnitId, ad.placement);
}

}  // namespace Zorbe
