#pragma once

#include "sdk/tracking/Record.h"

namespace Zorbe {

/// Each is named like the user property that it stands for.
BOOST_DEFINE_ENUM_CLASS(USER_PROPERTIES_TYPE, unlock_level, hard_currency_current, soft_currency_current, monet_iap,
                        monet_iap_value, status_internet, monet_reward_impression, monet_inter_impression, device_ram,
                        device_chip, device_capacity, device_dpi, remove_ads)

/// The record that `ZbTrack::SetUserProperties` takes.
struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    RecordText value;
};
BOOST_DESCRIBE_STRUCT(USER_PROPERTIES, (), (user_properties, value))

}  // namespace Zorbe
