#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/tracking/Record.h"

namespace Zorbe {

/// Turns records into analytics events, and reports what the SDK knows of the player and the device.
class ZbTrack {
public:
    /// For `ZbFirebase`, once the service is ready. Events may be logged before. Only the first call in a launch
    /// does anything.
    static void Init();

    /// The first value names the event and the others are its parameters. Unset texts and "NONE" are left out.
    static void LogEvent(const Record auto& eventType) { Send(PropertiesOf(eventType)); }
    static void LogEventAsync(const Record auto& eventType) { LogEvent(eventType); }
    /// An event without parameters, which does not wait for the service.
    static void LogEvent(std::string_view eventName);
    /// The record's first member names the property and its second is the value.
    static void SetUserProperties(const Record auto& eventType) { SetNamedProperty(PropertiesOf(eventType)); }

    static void SetUserPropertyLevel(int level);
    static void SetUserPropertyHardCurrency(std::int64_t hardCurrency);
    static void SetUserPropertySoftCurrency(std::int64_t softCurrency);
    static void SetUserPropertyRemoveAds(bool removeAds);
    static void OnPurchaseIap(float valueInDollar);
    static void SetUserPropertyStatusInternet();
    static void UpdateUserPropertyInterstitialImpression();
    static void UpdateUserPropertyRewardImpression();
    static void UpdateUserPropertyDeciveInfo();
    /// In whole gibibytes; 0 when the device cannot tell.
    static std::int64_t GetAndroidStorageCapacity();

    // Counters that are kept in the preferences.
    static int InterstitialImpressionCount();
    static int RewardImpressionCount();
    static int MonetIapCount();
    static float MonetIapValue();

private:
    static void Send(std::vector<RecordProperty> properties);
    static void SetNamedProperty(const std::vector<RecordProperty>& properties);
};

}  // namespace Zorbe
