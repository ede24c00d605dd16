#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Namespace.h"

namespace Zorbe {

/// Fetches the remote configuration once a launch and serves its texts by key. The SDK's own three values are cached
/// in the preferences, so that they hold from the start of the next launch.
class ZbRemoteConfig {
public:
    /// For `ZbFirebase`, once the service is ready.
    static void Init();
    /// The default until a fetch has succeeded; after that the service's text, which is empty for an unknown key.
    static std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue);

    /// A fetch has succeeded in this launch.
    static bool IsDataFetched();
    /// Run once when the next fetch has ended, then cleared.
    static std::function<void()>& OnFetchDone();

    /// The least seconds between two ads.
    static int interstitialAds_Interval();
    /// The ad revenue, in dollars, that adds up to one threshold event.
    static float taichi_Threshold();
    /// Placement ids, separated by "|", and the same as a list.
    static const std::string& id_Admob_Bidding();
    static std::shared_ptr<std::vector<std::string>> idsAdmobBidding();

    // The steps of `Init`.
    static void LoadCachedData();
    static void FetchDataAsync();
    static void FetchComplete();
    /// Takes the SDK's values from the service and caches them.
    static void RefrectProperties();
    static void SyncConfigForMediation();
    static void ParseIdAdmobBidding();
    static void SaveData();
    /// The place for values that need more parsing; there are none.
    static void ParseData() {}
};

}  // namespace Zorbe
