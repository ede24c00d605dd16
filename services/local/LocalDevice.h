#pragma once

#include "engine/scene/SceneObject.h"
#include "services/DeviceService.h"
#include "services/local/LocalSettings.h"

namespace Services::Local {

/// The desktop, seen as a phone. An address that is opened is only shown, so that nothing leaves the machine.
class LocalDevice : public DeviceService {
public:
    explicit LocalDevice(const LocalSettings& settings);

    const ApplicationInfo& GetApplicationInfo() const override { return _application; }
    const DeviceInfo& GetDeviceInfo() const override { return _device; }
    bool IsNetworkReachable() const override { return !_settings.offline; }
    StorageStats GetStorageStats(const std::filesystem::path& folder) const override;
    void ShowToast(const std::string& message) override;
    void OpenUrl(const std::string& url) override;

private:
    const LocalSettings& _settings;
    const ApplicationInfo _application{"org.crownmarch.game", "Crownmarch"};
    const DeviceInfo _device;
    Handle<SceneObject> _toast;
};

}  // namespace Services::Local
