#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Text.h"
#include "game/core/Prelude.h"
#include "sdk/analytics/ZbRemoteConfig.h"

namespace Game {

/// The game's remotely tunable values. Each is read afresh, since it may change when the launch's fetch ends.
class RemoteConfigData {
public:
    /// The record in the first episode from which interstitials may show.
    static int FirstShowAdLevel() { return GetValue("first_show_ad_level", 5); }
    /// The level that a run must reach for the rating prompt, and for an interstitial at its end.
    static int LevelShowRate() { return GetValue("level_show_rate", 3); }
    static int MinShowAdLevel() { return GetValue("min_show_ad_level", 3); }
    /// Whole seconds between a battle's offer chests, and for which one stays.
    static float RewardChestInterval() { return static_cast<float>(GetValue("reward_chest_interval", 60)); }
    static float RewardChestDuration() { return static_cast<float>(GetValue("reward_chest_duration", 20)); }

    /// The default when the value is missing, empty or no T, and for any T but int, float, bool and string.
    template <class T>
    static T GetValue(std::string_view key, const T& defaultValue) {
        const std::string text = Zorbe::ZbRemoteConfig::GetRemoteConfigData(key, {});
        if constexpr (std::is_same_v<T, int>) return ParseInt(text).value_or(defaultValue);
        if constexpr (std::is_same_v<T, float>) return ParseFloat(text).value_or(defaultValue);
        if constexpr (std::is_same_v<T, bool>) return ParseBool(text).value_or(defaultValue);
        if constexpr (std::is_same_v<T, std::string>) return text.empty() ? defaultValue : text;
        return defaultValue;
    }
};

}  // namespace Game
