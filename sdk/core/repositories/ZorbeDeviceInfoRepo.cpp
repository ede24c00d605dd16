/*
 * Gathers the identity of the application and the device into one `Identity`, whose member
 * initialisers query the device service while it is constructed. The accessors reach that shared
 * object through `LaunchState` and return references into it, so none of them queries the service
 * itself.
 */
#include "sdk/core/repositories/ZorbeDeviceInfoRepo.h"

#include "engine/scene/Application.h"
#include "sdk/Namespace.h"
#include "sdk/core/support/CultureText.h"
#include "services/DeviceService.h"

namespace Zorbe::ZorbeDeviceInfoRepo {
namespace {

const Services::DeviceService& Device() {
    return Service<Services::DeviceService>();
}

std::string GetDeviceId() {
    return Device().GetDeviceInfo().uniqueIdentifier;
}

struct Identity {
    std::string packageName = CultureText::ToLower(Device().GetApplicationInfo().identifier);
    std::string gameName = CultureText::ToLower(Device().GetApplicationInfo().productName);
    // A literal that is already in lower case, so it skips the conversion that its neighbours
    // need.
    std::string platform = "android";
    std::string appVersion = CultureText::ToLower(Device().GetApplicationInfo().version);
    std::string sdkCoreVersion = "2.2.4";
    std::string deviceName = CultureText::ToLower(Device().GetDeviceInfo().name);
    // Not passed through `ToLower`, unlike the name above: a changed case would make it a
    // different string from the one the device reports.
    std::string deviceId = GetDeviceId();
};

}  // namespace

const std::string& PackageName() {
    return LaunchState<Identity>().packageName;
}

const std::string& GameName() {
    return LaunchState<Identity>().gameName;
}

const std::string& Platform() {
    return LaunchState<Identity>().platform;
}

const std::string& AppVersion() {
    return LaunchState<Identity>().appVersion;
}

const std::string& SdkCoreVersion() {
    return LaunchState<Identity>().sdkCoreVersion;
}

const std::string& DeviceName() {
    return LaunchState<Identity>().deviceName;
}

const std::string& DeviceId() {
    return LaunchState<Identity>().deviceId;
}

}  // namespace Zorbe::ZorbeDeviceInfoRepo
