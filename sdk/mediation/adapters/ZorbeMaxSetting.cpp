/*
 * Obtains the settings by passing this type to the shared loader.
 */
#include "sdk/mediation/adapters/ZorbeMaxSetting.h"

#include "sdk/LoadSettings.h"

namespace Zorbe {

std::optional<ZorbeMaxSetting> ZorbeMaxSetting::LoadInstance() {
    return LoadSettings<ZorbeMaxSetting>();
}

}  // namespace Zorbe
