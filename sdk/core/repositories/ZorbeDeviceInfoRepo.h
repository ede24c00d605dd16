#pragma once

#include <string>

/// The identity of the application and the device, read once in each launch. Any thread may ask.
namespace Zorbe::ZorbeDeviceInfoRepo {

// In lower case, by the desktop's culture.
const std::string& PackageName();
const std::string& GameName();
const std::string& Platform();
const std::string& AppVersion();
const std::string& SdkCoreVersion();
const std::string& DeviceName();

/// As the device gives it.
const std::string& DeviceId();

}  // namespace Zorbe::ZorbeDeviceInfoRepo
