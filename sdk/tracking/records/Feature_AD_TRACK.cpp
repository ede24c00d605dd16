/*
 * Creates ad records, remembering the latest one.
 */
#include "sdk/tracking/records/Feature_AD_TRACK.h"

#include "services/DeviceService.h"

namespace Zorbe::BaseTracking {

Feature_AD_TRACK Feature_AD_TRACK::Create(Ad_Platform ad_platform, Ad_Format ad_format, ACTION_NAME action_name) {
    // The network status is read now and not when the record is sent. The event name and the
    // remaining texts keep their defaults.
    return Remember({.ad_platform = ad_platform,
                     .ad_format = ad_format,
                     .action_name = action_name,
                     .status_internet = CheckInternet()});
}

std::string Feature_AD_TRACK::CheckInternet() {
    return Service<Services::DeviceService>().IsNetworkReachable() ? "1" : "0";
}

}  // namespace Zorbe::BaseTracking
