#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "sdk/SettingsAsset.h"

namespace Zorbe {

/// An application's tracking plan, for tools to read. The facades do not need it.
struct ZorbeTrackerConfig : SettingsAsset {
    static constexpr std::string_view SettingsFile = "ZorbeTrackerConfig";

    /// Nothing when the asset is absent.
    static std::optional<ZorbeTrackerConfig> LoadInstance();

    std::string dataEventJson;
    std::string dataUserPropertiesJson;
    std::string dataEventMLJson;
};
BOOST_DESCRIBE_STRUCT(ZorbeTrackerConfig, (), (dataEventJson, dataUserPropertiesJson, dataEventMLJson))

}  // namespace Zorbe
