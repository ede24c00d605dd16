/*
 * Gives adapters their shared services: a kept copy of the settings, the configuration and delayed
 * failure of ZbMediation, and the tracking name of a format.
 */
#include "sdk/mediation/adapters/MediationService.h"

#include "sdk/mediation/ZbMediation.h"

namespace Zorbe {

using Ad_Format = BaseTracking::Feature_AD_TRACK::Ad_Format;

const ZorbeMediationSettings& MediationService::Settings() {
    // Later changes to the asset do not reach this adapter, because the copy is never refreshed.
    if (!_settings) _settings = ZorbeMediationSettings::Instance();
    return *_settings;
}

MediationConfig& MediationService::config() {
    return ZbMediation::config();
}

void MediationService::DelayCallbackFail(std::shared_ptr<AdsCallback> callBack, std::string message) {
    ZbMediation::DelayCallbackFail(std::move(callBack), std::move(message));
}

Ad_Format MediationService::GetAdsFormat(eAdsType adsType) {
    switch (adsType) {
        case eAdsType::Interstitial: return Ad_Format::_inter;
        case eAdsType::Rewarded: return Ad_Format::_reward_ads;
        case eAdsType::Banner: return Ad_Format::_banner;
        case eAdsType::AppOpenAd: return Ad_Format::_open_ads;
    }
    // An unknown format yields NONE instead of an exception, unlike the lookups in
    // ZorbeMediationSettings.
    return Ad_Format::NONE;
}

}  // namespace Zorbe
