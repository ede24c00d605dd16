/*
 * Creates purchase records stamped with the real time, from which later actions measure their
 * duration.
 */
#include "sdk/tracking/records/Feature_IAP_TRACK.h"

namespace Zorbe::BaseTracking {

Feature_IAP_TRACK Feature_IAP_TRACK::Create(std::string product_id, PLACEMENT placement) {
    return Remember({.placement = placement,
                     .product_id = std::move(product_id),
                     .timeCreate = static_cast<float>(Time::RealNow())});
}

Feature_IAP_TRACK Feature_IAP_TRACK::CreateAction(ACTION_TYPE actionType, ACTION_NAME actionName) {
    action_type = actionType;
    action_name = actionName;
    // The cast drops the fraction: created at 12.5 and acted on at 16.25, the duration is "3".
    duration = ToText(static_cast<int>(Time::RealNow() - timeCreate));
    return *this;
}

}  // namespace Zorbe::BaseTracking
