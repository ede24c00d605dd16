/*
 * Obtains the settings by passing this type to the shared loader.
 */
#include "sdk/mediation/legacy/ZorbeAdmobSetting.h"

#include "sdk/LoadSettings.h"

namespace Zorbe {

std::optional<ZorbeAdmobSetting> ZorbeAdmobSetting::LoadInstance() {
    return LoadSettings<ZorbeAdmobSetting>();
}

}  // namespace Zorbe
