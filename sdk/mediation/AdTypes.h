/*
 * Defines the ad formats, networks and banner positions, and describes them to Boost so that code
 * can look up their names.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "sdk/Namespace.h"

namespace Zorbe {

enum class eAdsType { Interstitial, Rewarded, Banner, AppOpenAd };
BOOST_DESCRIBE_ENUM(eAdsType, Interstitial, Rewarded, Banner, AppOpenAd)

enum class eMediationNetwork { None = 0, Max = 10, Admob = 20 };
BOOST_DESCRIBE_ENUM(eMediationNetwork, None, Max, Admob)

enum class eBannerPosition { Top, Bot };
BOOST_DESCRIBE_ENUM(eBannerPosition, Top, Bot)

}  // namespace Zorbe
