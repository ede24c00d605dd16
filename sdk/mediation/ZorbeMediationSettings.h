/*
 * Holds the settings asset as plain fields, with accessors that turn them into the answers the
 * adapters ask for. The fields come in an Android and an iOS set, and the accessors without a
 * platform suffix read the Android one. Their initialisers double as the settings of an
 * application that has no asset.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "sdk/SettingsAsset.h"
#include "sdk/mediation/AdTypes.h"

namespace Zorbe {

/// An application's choice of ad networks, and the banner's place. Only the Android fields have an effect.
struct ZorbeMediationSettings : SettingsAsset {
    static constexpr std::string_view SettingsFile = "ZorbeMediationSettings";

    /// The asset, read afresh; the defaults when it is absent.
    static ZorbeMediationSettings Instance();

    bool UseMediationMax() const { return true; }
    bool UseMediationMaxAndroid() const { return true; }
    bool UseMediationMaxIos() const { return true; }
    // True when the Android banner or app-open field names Admob. The defaults name it in both, so
    // they give true; with Max in both it is false.
    bool UseMediationAdmob() const { return UseMediationAdmobAndroid(); }
    bool UseMediationAdmobAndroid() const;
    bool UseMediationAdmobIos() const;

    // Interstitial and rewarded ads have no field to choose with, so an asset cannot move them
    // away from Max.
    eMediationNetwork InterstitialMediationConfig() const { return eMediationNetwork::Max; }
    eMediationNetwork RewardedMediationConfig() const { return eMediationNetwork::Max; }
    eMediationNetwork BannerMediationNetwork() const { return bannerMediationNetworkAndroid; }
    eMediationNetwork AppOpenAdsMediationNetwork() const { return appOpenAdsMediationNetworkAndroid; }
    eBannerPosition BannerPosition() const { return bannerPositionAndroid; }
    bool IsLoadBannerStartGame() const { return isLoadBannerStartGameAndroid; }

    // These throw `std::out_of_range` for a value that is no enumerator.
    eMediationNetwork GetNetworks(eAdsType adsType) const;
    bool IsUseMediation(eMediationNetwork network) const;

    bool registerAndroidApp = true;
    eBannerPosition bannerPositionAndroid = eBannerPosition::Bot;
    eMediationNetwork bannerMediationNetworkAndroid = eMediationNetwork::Admob;
    bool isLoadBannerStartGameAndroid = true;
    eMediationNetwork appOpenAdsMediationNetworkAndroid = eMediationNetwork::Admob;
    bool registerIosApp = false;
    eBannerPosition bannerPositionIos = eBannerPosition::Bot;
    eMediationNetwork bannerMediationNetworkIos = eMediationNetwork::Admob;
    bool isLoadBannerStartGameIos = true;
    eMediationNetwork appOpenAdsMediationNetworkIos = eMediationNetwork::Admob;
    bool DebugLog = true;
};
// Boost.Describe sees only the members listed here. A new field must be added to the list as well,
// or code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(ZorbeMediationSettings, (),
                      (registerAndroidApp, bannerPositionAndroid, bannerMediationNetworkAndroid,
                       isLoadBannerStartGameAndroid, appOpenAdsMediationNetworkAndroid, registerIosApp,
                       bannerPositionIos, bannerMediationNetworkIos, isLoadBannerStartGameIos,
                       appOpenAdsMediationNetworkIos, DebugLog))

}  // namespace Zorbe
