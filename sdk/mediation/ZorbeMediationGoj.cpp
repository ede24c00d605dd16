/*
 * Carries the ad revenue that awaits reporting between memory and the preferences: the first frame
 * reads the stored sum, the setter marks it as changed, and the next update writes it once,
 * however often it was set.
 */
#include "sdk/mediation/ZorbeMediationGoj.h"

#include "engine/base/Preferences.h"
#include "sdk/FacadeHost.h"

namespace Zorbe {
namespace {

constexpr std::string_view kRevenueKey = "TaichiTroasCache";

}  // namespace

ZorbeMediationGoj& ZorbeMediationGoj::Instance() {
    return FacadeHost<ZorbeMediationGoj>();
}

void ZorbeMediationGoj::SetTaichiTroasCache(float value) {
    _taichiTroasCache = value;
    _flagTaichiTroasCache = true;
}

void ZorbeMediationGoj::OnFirstFrame() {
    _taichiTroasCache = App().Prefs().GetFloat(kRevenueKey);
}

void ZorbeMediationGoj::OnUpdate() {
    if (std::exchange(_flagTaichiTroasCache, false)) App().Prefs().SetFloat(kRevenueKey, _taichiTroasCache);
}

}  // namespace Zorbe
