#pragma once

#include "engine/base/Assets.h"

namespace Engine {

/// Reads the JSON form of an asset that `Asset::Load` finds by its name; null or "" is none. When the asset is missing
/// or wrong, the error also points to the place that refers to it.
template <class Asset>
Asset ReadAssetByName(const JsonReader& json) {
    if (json.IsNull() || json.String().empty()) return {};
    try {
        return Asset::Load(json.String());
    } catch (const AssetError& error) {
        json.Fail(error.what());
    }
}

}  // namespace Engine
