#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "sdk/SettingsAsset.h"

namespace Zorbe {

/// The key and the ad units that the ad service issued for this application. The key must never be logged.
struct ZorbeMaxSetting : SettingsAsset {
    static constexpr std::string_view SettingsFile = "ZorbeMaxSetting";

    /// Nothing when the asset is absent.
    static std::optional<ZorbeMaxSetting> LoadInstance();

    const std::string& ApplovinSdkKey() const { return applovinSdkKey; }
    const std::string& InterstitialId() const { return interstitialIdAndroid; }
    const std::string& RewardedId() const { return rewardedIdAndroid; }
    const std::string& BannerId() const { return bannerIdAndroid; }
    const std::string& AppOpenAdsId() const { return appOpenAdsIdAndroid; }

    std::string applovinSdkKey;
    std::string interstitialIdAndroid, rewardedIdAndroid, bannerIdAndroid, appOpenAdsIdAndroid;
    std::string interstitialIdIos, rewardedIdIos, bannerIdIos, appOpenAdsIdIos;
};
BOOST_DESCRIBE_STRUCT(ZorbeMaxSetting, (),
                      (applovinSdkKey, interstitialIdAndroid, rewardedIdAndroid, bannerIdAndroid, appOpenAdsIdAndroid,
                       interstitialIdIos, rewardedIdIos, bannerIdIos, appOpenAdsIdIos))

}  // namespace Zorbe
