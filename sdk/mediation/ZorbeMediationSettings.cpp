/*
 * Loads the application's mediation settings, or falls back to the defaults, and answers which
 * network serves a format. The lookups go through the header's accessors and so give the Android
 * choices, while interstitial and rewarded ads have a fixed network.
 */
#include "sdk/mediation/ZorbeMediationSettings.h"

#include "sdk/LoadSettings.h"

namespace Zorbe {

ZorbeMediationSettings ZorbeMediationSettings::Instance() {
    if (const auto settings = LoadSettings<ZorbeMediationSettings>()) return *settings;

    // The data folder is the only place that the application writes to. Nothing depends on the outcome.
    std::error_code ignored;
    // With an error code this overload reports a failed creation through it instead of throwing,
    // so the caller still gets its defaults.
    std::filesystem::create_directories(App().DataFolder() / SettingsResDir, ignored);
    return {};
}

bool ZorbeMediationSettings::UseMediationAdmobAndroid() const {
    return bannerMediationNetworkAndroid == eMediationNetwork::Admob ||
           appOpenAdsMediationNetworkAndroid == eMediationNetwork::Admob;
}

bool ZorbeMediationSettings::UseMediationAdmobIos() const {
    return bannerMediationNetworkIos == eMediationNetwork::Admob ||
           appOpenAdsMediationNetworkIos == eMediationNetwork::Admob;
}

eMediationNetwork ZorbeMediationSettings::GetNetworks(eAdsType adsType) const {
    switch (adsType) {
        case eAdsType::Interstitial: return InterstitialMediationConfig();
        case eAdsType::Rewarded: return RewardedMediationConfig();
        case eAdsType::Banner: return BannerMediationNetwork();
        case eAdsType::AppOpenAd: return AppOpenAdsMediationNetwork();
    }
    // The switch covers each format without a default, so only a value cast from outside the
    // enumeration gets here.
    throw std::out_of_range("Argument out of range: eAdsType");
}

bool ZorbeMediationSettings::IsUseMediation(eMediationNetwork network) const {
    switch (network) {
        case eMediationNetwork::None: return false;
        case eMediationNetwork::Max: return UseMediationMax();
        case eMediationNetwork::Admob: return UseMediationAdmob();
    }
    throw std::out_of_range("Argument out of range: network");
}

}  // namespace Zorbe
