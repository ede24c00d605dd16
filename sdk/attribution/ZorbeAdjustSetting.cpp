/*
 * Reads the attribution settings through the generic loader, selected by type alone.
 */
#include "sdk/attribution/ZorbeAdjustSetting.h"

#include "sdk/LoadSettings.h"

namespace Zorbe {

std::optional<ZorbeAdjustSetting> ZorbeAdjustSetting::LoadInstance() {
    return LoadSettings<ZorbeAdjustSetting>();
}

}  // namespace Zorbe
