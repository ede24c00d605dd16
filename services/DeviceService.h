#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Version.h"
#include "services/Namespace.h"

namespace Services {

/// The installed application.
struct ApplicationInfo {
    /// In reverse domain form.
    std::string identifier;
    std::string productName;
    /// As in "1.0.0": this build's own, unless a device reports another.
    std::string version{Engine::Version()};
};

struct DeviceInfo {
    /// The same in every launch.
    std::string uniqueIdentifier;
    std::string name;
    std::string processorType;
    int systemMemoryMegabytes = 0;
    /// The language of the user interface, as in "en-US".
    std::string culture;
};

struct StorageStats {
    std::int64_t blockSize = 0;
    std::int64_t blockCount = 0;
};

/// The device and its operating system. Unlike the other services, it answers at once.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    // Any thread may ask for these two.
    virtual const ApplicationInfo& GetApplicationInfo() const = 0;
    virtual const DeviceInfo& GetDeviceInfo() const = 0;

    virtual bool IsNetworkReachable() const = 0;
    /// Of the partition that holds the folder. Throws when the system cannot tell.
    virtual StorageStats GetStorageStats(const std::filesystem::path& folder) const = 0;

    /// A short message that goes away by itself.
    virtual void ShowToast(const std::string& message) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Services
