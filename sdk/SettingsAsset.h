#pragma once

#include <string_view>

#include "sdk/Namespace.h"

namespace Zorbe {

/// Base of the SDK's settings, each of which is the data asset that its `SettingsFile` names.
struct SettingsAsset {
    /// Where the SDK's authoring tools keep the settings, and under which extension.
    static constexpr std::string_view SettingsResDir = "Assets/Zorbe/ZorbeSdk/Resources";
    static constexpr std::string_view SettingsFileExtension = ".asset";
};

}  // namespace Zorbe
