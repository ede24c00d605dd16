/*
 * Loads the desktop settings from the application's data folder and provides a local
 * implementation for each service, most of them built on those settings.
 */
#include "services/local/LocalServices.h"

#include "engine/scene/Application.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalDevice.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalReview.h"
#include "services/local/LocalSettings.h"
#include "services/local/LocalStore.h"

namespace Services::Local {

void ProvideAll() {
    const std::filesystem::path& folder = App().DataFolder();
    // A reference into the launch's state, not a local copy. Services such as LocalStore and
    // LocalReview keep a reference to it, so it has to outlive this function, and a switch flipped
    // later reaches them without another call.
    LocalSettings& settings = LaunchState<LocalSettings>();
    settings = LocalSettings::Load(folder / "services.json");

    ProvideService<StoreService>(std::make_shared<LocalStore>(settings, folder / "store.json"));
    ProvideService<AdService>(std::make_shared<LocalAds>(settings));
    ProvideService<AnalyticsService>(std::make_shared<LocalAnalytics>(settings, folder / "analytics.jsonl"));
    ProvideService<RemoteConfigService>(std::make_shared<LocalRemoteConfig>(settings));
    ProvideService<AttributionService>(std::make_shared<LocalAttribution>(folder / "attribution.jsonl"));
    ProvideService<ReviewService>(std::make_shared<LocalReview>(settings));
    ProvideService<DeviceService>(std::make_shared<LocalDevice>(settings));
}

}  // namespace Services::Local
