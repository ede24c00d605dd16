#pragma once

#include <optional>

#include "engine/base/Assets.h"
#include "engine/base/json/Json.h"
#include "engine/scene/Application.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// Reads a `SettingsAsset` afresh. Nothing when it is absent; throws `AssetError` when it is malformed.
template <class Settings>
std::optional<Settings> LoadSettings() {
    const Assets& assets = App().GetAssets();
    if (!assets.Exists(AssetKind::Data, Settings::SettingsFile)) return std::nullopt;
    return assets.Load<Settings>(Settings::SettingsFile);
}

/// The settings that the caller cannot do without; throws `AssetError` when they are absent.
template <class Settings>
Settings Required(std::optional<Settings> settings) {
    if (settings) return std::move(*settings);
    throw AssetError(App().GetAssets().PathOf(AssetKind::Data, Settings::SettingsFile), {}, "the settings are missing");
}

}  // namespace Zorbe
