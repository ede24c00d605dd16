#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "sdk/SettingsAsset.h"
#include "services/AttributionService.h"

namespace Zorbe {

/// The tokens that the attribution service issued for this application, and how to start it.
struct ZorbeAdjustSetting : SettingsAsset {
    static constexpr std::string_view SettingsFile = "ZorbeAdjustSetting";

    /// Nothing when the asset is absent.
    static std::optional<ZorbeAdjustSetting> LoadInstance();

    Services::AttributionEnvironment Environment() const { return _adjustEnvironment; }
    const std::string& AdjustAppToken() const { return AdjustAppTokenAndroid; }
    const std::string& AdjustTokenIAP() const { return AdjustTokenIapAndroid; }

    /// In seconds.
    float initAdjustDelay = 5;
    Services::AttributionEnvironment _adjustEnvironment{};
    std::string AdjustAppTokenAndroid;
    std::string AdjustTokenIapAndroid;
    std::string AdjustAppTokenIOS;
    std::string AdjustTokenIapIOS;
};
BOOST_DESCRIBE_STRUCT(ZorbeAdjustSetting, (),
                      (initAdjustDelay, _adjustEnvironment, AdjustAppTokenAndroid, AdjustTokenIapAndroid,
                       AdjustAppTokenIOS, AdjustTokenIapIOS))

}  // namespace Zorbe
