/*
 * Holds one set of ad ids for Android and one for iOS, and describes the fields so that generic
 * code can walk them by name.
 */
#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "sdk/SettingsAsset.h"

namespace Zorbe {

/// The ids of the second network. Older applications carry them; no adapter serves ads from them.
struct ZorbeAdmobSetting : SettingsAsset {
    static constexpr std::string_view SettingsFile = "ZorbeAdmobSetting";

    /// Nothing when the asset is absent.
    static std::optional<ZorbeAdmobSetting> LoadInstance();

    // This accessor and those below read the Android fields; the iOS values are reached through
    // the fields themselves.
    const std::string& AdmobAppId() const { return appIdAndroid; }
    const std::string& InterstitialId() const { return interstitialIdAndroid; }
    const std::string& RewardedId() const { return rewardedIdAndroid; }
    const std::string& BannerId() const { return bannerIdAndroid; }
    bool BannerCollapsible() const { return bannerCollapsibleAndroid; }
    const std::string& AppOpenAdsId() const { return appOpenAdsIdAndroid; }

    std::string appIdAndroid, interstitialIdAndroid, rewardedIdAndroid, bannerIdAndroid;
    // The two platforms start out differently: true here, false for iOS.
    bool bannerCollapsibleAndroid = true;
    std::string appOpenAdsIdAndroid;
    std::string appIdIos, interstitialIdIos, rewardedIdIos, bannerIdIos;
    bool bannerCollapsibleIos = false;
    std::string appOpenAdsIdIos;
};
// A new field must be listed here as well, or code that walks the described members will not see
// it.
BOOST_DESCRIBE_STRUCT(ZorbeAdmobSetting, (),
                      (appIdAndroid, interstitialIdAndroid, rewardedIdAndroid, bannerIdAndroid,
                       bannerCollapsibleAndroid, appOpenAdsIdAndroid, appIdIos, interstitialIdIos, rewardedIdIos,
                       bannerIdIos, bannerCollapsibleIos, appOpenAdsIdIos))

}  // namespace Zorbe
