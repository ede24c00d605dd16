/*
 * Keeps three settings for ads and brings them up to date from the remote configuration service.
 * Values come in layers: the built-in ones, then those cached by an earlier launch, then those
 * just fetched. `Init` loads the cache and starts the fetch; `FetchComplete` takes over and saves
 * what arrived, hands the settings to `ZbMediation`, and runs the hook last. All of it works on
 * one `State` per launch.
 */
#include "sdk/analytics/ZbRemoteConfig.h"

#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/scene/Application.h"
#include "sdk/mediation/ZbMediation.h"
#include "services/RemoteConfigService.h"

namespace Zorbe {
namespace {

using Services::RemoteConfigService;
using IdList = std::vector<std::string>;

// Each is the key both of a remote value and of its cache.
constexpr const char* kIntervalKey = "interstitialAds_Interval";
constexpr const char* kThresholdKey = "taichi_Threshold";
constexpr const char* kBiddingKey = "id_Admob_Bidding";

// The initial values apply until something has been cached or fetched. `biddingIds` is derived
// from `biddingText`, so `ParseIdAdmobBidding` must follow every change of the text.
struct State {
    std::function<void()> onFetchDone;
    bool isDataFetched = false;
    int interval = 30;
    float threshold = 0.01f;
    std::shared_ptr<IdList> biddingIds = std::make_shared<IdList>();
    std::string biddingText;
};

State& Values() {
    return LaunchState<State>();
}

}  // namespace

void ZbRemoteConfig::Init() {
    LoadCachedData();
    // Comes after the cache has been loaded, so the service's defaults are the last known values
    // and not the built-in ones.
    Service<RemoteConfigService>().SetDefaults({{kIntervalKey, ToText(interstitialAds_Interval())},
                                                {kThresholdKey, ToText(taichi_Threshold())},
                                                {kBiddingKey, id_Admob_Bidding()}});
    FetchDataAsync();
}

std::string ZbRemoteConfig::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) {
    if (!IsDataFetched()) return std::string(defaultValue);
    try {
        return Service<RemoteConfigService>().GetValue(key);
    } catch (const std::exception&) {
        return std::string(defaultValue);
    }
}

bool ZbRemoteConfig::IsDataFetched() {
    return Values().isDataFetched;
}

std::function<void()>& ZbRemoteConfig::OnFetchDone() {
    return Values().onFetchDone;
}

int ZbRemoteConfig::interstitialAds_Interval() {
    return Values().interval;
}

float ZbRemoteConfig::taichi_Threshold() {
    return Values().threshold;
}

const std::string& ZbRemoteConfig::id_Admob_Bidding() {
    return Values().biddingText;
}

std::shared_ptr<IdList> ZbRemoteConfig::idsAdmobBidding() {
    return Values().biddingIds;
}

void ZbRemoteConfig::LoadCachedData() {
    State& values = Values();
    const Preferences& cache = App().Prefs();
    // The current value is the fallback, so a key that is not cached yet changes nothing.
    values.interval = cache.GetInt(kIntervalKey, values.interval);
    values.threshold = cache.GetFloat(kThresholdKey, values.threshold);
    values.biddingText = cache.GetString(kBiddingKey, values.biddingText);
    ParseIdAdmobBidding();
}

void ZbRemoteConfig::FetchDataAsync() {
    Service<RemoteConfigService>().Fetch(std::chrono::seconds(0), FetchComplete);
}

void ZbRemoteConfig::FetchComplete() {
    RemoteConfigService& service = Service<RemoteConfigService>();
    if (service.LastFetchStatus() == Services::FetchStatus::Success) {
        service.Activate();
        RefrectProperties();
    }
    // Runs after a failed fetch too, so that mediation then gets the cached or built-in values.
    // The hook below also runs either way; `IsDataFetched` tells whether a fetch has succeeded.
    SyncConfigForMediation();
    if (const auto hook = std::exchange(Values().onFetchDone, nullptr)) hook();
}

void ZbRemoteConfig::RefrectProperties() {
    State& values = Values();
    const RemoteConfigService& service = Service<RemoteConfigService>();
    // A text that is not a number leaves the old value in place: with 30 held, "abc" keeps 30 and
    // "45" gives 45. The bidding text below has no such check, so an empty one clears the list.
    values.interval = static_cast<int>(ParseInt64(service.GetValue(kIntervalKey)).value_or(values.interval));
    values.threshold = ParseFloat(service.GetValue(kThresholdKey)).value_or(values.threshold);
    values.biddingText = service.GetValue(kBiddingKey);
    ParseIdAdmobBidding();
    SaveData();
    // Set last, when the values are already stored and cached. From here on `GetRemoteConfigData`
    // asks the service.
    values.isDataFetched = true;
}

void ZbRemoteConfig::SyncConfigForMediation() {
    ZbMediation::SetConfigInterstitialInterval(static_cast<float>(interstitialAds_Interval()));
    ZbMediation::SetConfigTaichiThresshold(taichi_Threshold());
    ZbMediation::SetConfigAppidsAdmob(idsAdmobBidding());
}

void ZbRemoteConfig::ParseIdAdmobBidding() {
    State& values = Values();
    values.biddingIds->clear();
    if (values.biddingText.empty()) return;

    // Starts with one empty id, so that `back()` is valid from the first character. "ab| cd" gives
    // "ab" and "cd", while "ab||cd" has an empty id in the middle.
    IdList ids(1);
    for (const char character : values.biddingText) {
        if (character == '|') {
            ids.emplace_back();
        } else if (character != ' ') {
            ids.back() += character;
        }
    }
    // This is a new list, not the old one refilled. `SyncConfigForMediation` therefore has to come
    // after the parsing to hand over the current ids.
    values.biddingIds = std::make_shared<IdList>(std::move(ids));
}

void ZbRemoteConfig::SaveData() {
    Preferences& cache = App().Prefs();
    cache.SetInt(kIntervalKey, interstitialAds_Interval());
    cache.SetFloat(kThresholdKey, taichi_Threshold());
    cache.SetString(kBiddingKey, id_Admob_Bidding());
}

}  // namespace Zorbe
