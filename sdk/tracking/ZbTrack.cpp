/*
 * Sends analytics events and user properties through `ZbFirebase`, and keeps running totals of
 * impressions and purchases in the preferences. Records arrive as name and text pairs; `Send`
 * filters them and makes the first one the event's name. `Init` subscribes to ad impressions,
 * starts the network watch and reports the device. The totals are stored before they are reported,
 * because the reporting methods read them back from the preferences. The launch state holds the
 * start flag and the network status last seen.
 */
#include "sdk/tracking/ZbTrack.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Application.h"
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/tracking/UserProperties.h"
#include "sdk/tracking/ZorbeTrackingGoj.h"
#include "services/DeviceService.h"

namespace Zorbe {
namespace {

using Services::DeviceService;
using Property = USER_PROPERTIES_TYPE;

#ifdef NDEBUG
constexpr bool kIsDevelopmentBuild = false;
#else
constexpr bool kIsDevelopmentBuild = true;
#endif

// Enumerations in the records use a `NONE` member for "not set". A free text that happens to be
// "NONE" is dropped in the same way.
constexpr std::string_view kOmitted = "NONE";
constexpr float kInternetCheckSeconds = 10;

// The totals are stored under these names, so renaming a key would abandon the total kept under
// the old one.
constexpr std::string_view kInterstitialCountKey = "ZorbeTracker_InterstitialImpressionCount";
constexpr std::string_view kRewardCountKey = "ZorbeTracker_RewardImpressionCount";
constexpr std::string_view kIapCountKey = "ZorbeTracker_MonetIapCount";
constexpr std::string_view kIapValueKey = "ZorbeTracker_MonetIapValue";

struct State {
    bool isStarted = false;
    /// As last reported.
    bool isInternetReachable = false;
};

// The enumerator's own name is what gets sent, so renaming an enumerator renames the user
// property.
void SetProperty(Property property, const auto& value) {
    ZbFirebase::SetUserProperty(EnumName(property), ToText(value));
}

// Stops at the largest int, since adding one more would overflow, which is undefined for signed
// numbers.
void Increment(std::string_view key) {
    const int count = App().Prefs().GetInt(key);
    if (count < std::numeric_limits<int>::max()) App().Prefs().SetInt(key, count + 1);
}

// Counts first and reports second, as the update reads the stored total. Formats other than
// rewarded and interstitial are ignored.
void CountImpression(eAdsType type) {
    if (type == eAdsType::Rewarded) {
        Increment(kRewardCountKey);
        ZbTrack::UpdateUserPropertyRewardImpression();
    } else if (type == eAdsType::Interstitial) {
        Increment(kInterstitialCountKey);
        ZbTrack::UpdateUserPropertyInterstitialImpression();
    }
}

// Loops without end, pausing between checks, and reports only changes. The first check reports
// regardless: on a device that starts offline the stored and the new value are both false, and the
// property would otherwise stay unset.
Routine WatchInternet() {
    for (bool isFirstCheck = true;; isFirstCheck = false) {
        const bool isReachable = Service<DeviceService>().IsNetworkReachable();
        // The new status has to be stored before the report below, which reads it from the launch
        // state.
        const bool wasReachable = std::exchange(LaunchState<State>().isInternetReachable, isReachable);
        if (isFirstCheck || isReachable != wasReachable) ZbTrack::SetUserPropertyStatusInternet();
        co_await Seconds(kInternetCheckSeconds);
    }
}

// Expects every parameter to hold a string, as those built by `Send` do; `std::get` throws for
// another type.
std::string DebugText(std::string_view name, std::span<const Parameter> parameters) {
    std::string text = fmt::format("track_event: {} with: ", name);
    for (const Parameter& parameter : parameters) {
        text += fmt::format("\n{}: {}", parameter.name, std::get<std::string>(parameter.value));
    }
    return text;
}

}  // namespace

void ZbTrack::Init() {
    // A second start would count every impression twice, into counters that are kept, and watch the network twice.
    if (std::exchange(LaunchState<State>().isStarted, true)) return;
    Log::Info("Init Tracker");
    // Subscribing comes before the device report, so impressions are counted from here on.
    EventAdsImpressionSuccess::Register(CountImpression);
    ZorbeTrackingGoj::Instance().StartRoutine(WatchInternet());
    UpdateUserPropertyDeciveInfo();
}

void ZbTrack::LogEvent(std::string_view eventName) {
    ZbFirebase::LogEvent(eventName);
}

// Removes omitted values, then takes the first one left as the event's name, so a record's first
// member must have a value. For example, "level_track", "NONE", "5" becomes the event
// "level_track" with the single parameter "5", under its member's name.
void ZbTrack::Send(std::vector<RecordProperty> properties) {
    std::erase_if(properties, [](const RecordProperty& p) { return !p.value || *p.value == kOmitted; });
    if (properties.empty()) {
        Log::Error("LogEvent: parameterValue.Count == 0");
        return;
    }
    // Refers into `properties`, which must stay alive and unresized until the call at the end. The
    // loop skips this element, so its text is not moved away.
    const std::string& name = *properties.front().value;
    std::vector<Parameter> parameters;
    parameters.reserve(properties.size());
    for (RecordProperty& property : std::span(properties).subspan(1)) {
        parameters.push_back({std::string(property.name), std::move(*property.value)});
    }
    // The text must be built before the parameters are moved into the call below.
    if (kIsDevelopmentBuild) Log::Write(Log::Level::Info, DebugText(name, parameters));
    ZbFirebase::LogEventAsync(name, std::move(parameters));
}

// Throws when there are fewer than two members or the name is unset. An unset value is sent as an
// empty text.
void ZbTrack::SetNamedProperty(const std::vector<RecordProperty>& properties) {
    ZbFirebase::SetUserProperty(properties.at(0).value.value(), properties.at(1).value.value_or(""));
}

void ZbTrack::SetUserPropertyLevel(int level) {
    SetProperty(Property::unlock_level, level);
}

void ZbTrack::SetUserPropertyHardCurrency(std::int64_t hardCurrency) {
    SetProperty(Property::hard_currency_current, hardCurrency);
}

void ZbTrack::SetUserPropertySoftCurrency(std::int64_t softCurrency) {
    SetProperty(Property::soft_currency_current, softCurrency);
}

void ZbTrack::SetUserPropertyRemoveAds(bool removeAds) {
    SetProperty(Property::remove_ads, removeAds);
}

void ZbTrack::OnPurchaseIap(float valueInDollar) {
    Increment(kIapCountKey);
    App().Prefs().SetFloat(kIapValueKey, MonetIapValue() + valueInDollar);
    SetProperty(Property::monet_iap, MonetIapCount());
    SetProperty(Property::monet_iap_value, std::lrint(MonetIapValue()));  // halves go to the even neighbour
}

// Reports the status stored by the last check without asking the device again; before the first
// check that is false.
void ZbTrack::SetUserPropertyStatusInternet() {
    SetProperty(Property::status_internet, LaunchState<State>().isInternetReachable);
}

void ZbTrack::UpdateUserPropertyInterstitialImpression() {
    SetProperty(Property::monet_inter_impression, InterstitialImpressionCount());
}

void ZbTrack::UpdateUserPropertyRewardImpression() {
    SetProperty(Property::monet_reward_impression, RewardImpressionCount());
}

void ZbTrack::UpdateUserPropertyDeciveInfo() {
    const Services::DeviceInfo& device = Service<DeviceService>().GetDeviceInfo();
    Service<Services::AnalyticsService>().SetUserId(device.uniqueIdentifier);
    SetProperty(Property::device_ram, device.systemMemoryMegabytes);
    SetProperty(Property::device_chip, device.processorType);
    // The cast drops any fraction of the density.
    SetProperty(Property::device_dpi, static_cast<int>(App().GetScreen().dpi));
    try {
        SetProperty(Property::device_capacity, GetAndroidStorageCapacity());
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
}

std::int64_t ZbTrack::GetAndroidStorageCapacity() {
    constexpr std::int64_t kGibibyte = 1 << 30;
    try {
        const Services::StorageStats stats = Service<DeviceService>().GetStorageStats(App().DataFolder());
        // The fraction is dropped: 30,000,000 blocks of 4,096 bytes are about 114.4 gibibytes and
        // give 114. Less than one gibibyte gives 0, the same as a failure.
        const std::int64_t capacity = stats.blockSize * stats.blockCount / kGibibyte;
        Log::Info("Total Storage: {} GB", capacity);
        return capacity;
    } catch (const std::exception&) {
        return 0;
    }
}

int ZbTrack::InterstitialImpressionCount() {
    return App().Prefs().GetInt(kInterstitialCountKey);
}

int ZbTrack::RewardImpressionCount() {
    return App().Prefs().GetInt(kRewardCountKey);
}

int ZbTrack::MonetIapCount() {
    return App().Prefs().GetInt(kIapCountKey);
}

float ZbTrack::MonetIapValue() {
    return App().Prefs().GetFloat(kIapValueKey);
}

}  // namespace Zorbe
