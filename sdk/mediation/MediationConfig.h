#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Namespace.h"

namespace Zorbe {

/// The rules for showing ads that can change while the application runs. They are not saved.
struct MediationConfig {
    /// The bidding network's placements whose impressions are reported; shared with whoever set it.
    std::shared_ptr<std::vector<std::string>> appids_admob = std::make_shared<std::vector<std::string>>();
    std::function<int()> CurrentLevel = [] { return 9999; };
    /// The least game seconds from one displayed interstitial to the next.
    float interstitialAds_Interval = 60;
    int MinLevelShowAppOpenAds = 1;
    int MinLevelShowInterstitial = 1;
    /// Ends every format but rewarded ads.
    bool remove_ads = false;
    /// The ad revenue, in dollars, that adds up to one threshold event.
    float taichi_Thresshold = 0.01f;
};

}  // namespace Zorbe
