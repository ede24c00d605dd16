/*
 * Obtains the tracking plan by passing this type to the shared loader.
 */
#include "sdk/tracking/ZorbeTrackerConfig.h"

#include "sdk/LoadSettings.h"

namespace Zorbe {

std::optional<ZorbeTrackerConfig> ZorbeTrackerConfig::LoadInstance() {
    return LoadSettings<ZorbeTrackerConfig>();
}

}  // namespace Zorbe
