#pragma once

#include <filesystem>

#include "services/RemoteConfigService.h"

namespace Services::Local {

/// How the local services behave, from the hand-written `services.json`. They look at `LaunchState<LocalSettings>()`
/// each time, so a test can flip a switch in the middle of a launch.
struct LocalSettings {
    /// The defaults when there is no file, and also, with a warning, when it is malformed.
    static LocalSettings Load(const std::filesystem::path& file);

    /// What the remote configuration's server holds.
    RemoteConfigService::Values remoteConfig;
    /// No network: fetches, ad loads, payments and reviews fail.
    bool offline = false;
    bool analyticsStarts = true;
    bool storeStarts = true;
    /// Real seconds from confirming a purchase to its delivery.
    float storeDelay = 0.3f;
    /// Whether the ad networks have anything to show.
    bool adFill = true;
    bool adDisplayFails = false;
    bool reviewFails = false;
};

}  // namespace Services::Local
