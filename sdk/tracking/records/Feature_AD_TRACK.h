/*
 * Defines the analytics event for one step of an ad. `Create` fills in what is known at once, the
 * setters add optional texts, and `Track` sends the result.
 */
#pragma once

#include "sdk/tracking/records/BaseRecord.h"

namespace Zorbe::BaseTracking {

/// A step in the life of an ad.
struct Feature_AD_TRACK : BaseRecord<Feature_AD_TRACK> {
    using Self = Feature_AD_TRACK;

    // With a single member, the zero value is already the event's name.
    ZORBE_RECORD_ENUM(EVENT_NAME, ad_track)
    ZORBE_RECORD_ENUM(Ad_Platform, NONE, _admob, _applovin)
    ZORBE_RECORD_ENUM(Ad_Format, NONE, _inter, _reward_ads, _banner, _open_ads)
    ZORBE_RECORD_ENUM(ACTION_NAME, NONE, _request, _load, _load_fail, _show, _show_fail, _click)

    static Self Create(Ad_Platform ad_platform, Ad_Format ad_format, ACTION_NAME action_name);
    /// "1" when the device can reach a network, else "0".
    static std::string CheckInternet();

    // Each setter changes this record and returns a copy; the record remembered by `Create` stays
    // as it was.
    Self SetAdUnitName(std::string text) { return With(&Self::ad_unit_name, std::move(text)); }
    Self SetNetworkErrorInfo(std::string text) { return With(&Self::network_error_info, std::move(text)); }
    Self SetAdSource(std::string text) { return With(&Self::ad_source, std::move(text)); }
    Self SetMediationErrorInfo(std::string text) { return With(&Self::mediation_error_info, std::move(text)); }
    Self SetPlacement(std::string text) { return With(&Self::placement, std::move(text)); }

    // Must stay first in the description below, since the first value names the event. The other
    // enumerations start as `NONE`, which is not sent.
    EVENT_NAME eventName{};
    Ad_Platform ad_platform{};
    Ad_Format ad_format{};
    ACTION_NAME action_name{};
    RecordText ad_unit_name, network_error_info, ad_source, mediation_error_info, placement, status_internet;
};
BOOST_DESCRIBE_STRUCT(Feature_AD_TRACK, (),
                      (eventName, ad_platform, ad_format, action_name, ad_unit_name, network_error_info, ad_source,
                       mediation_error_info, placement, status_internet))

}  // namespace Zorbe::BaseTracking
