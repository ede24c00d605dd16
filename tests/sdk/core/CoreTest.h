#pragma once

#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/core/hub/BaseGameObj.h"
#include "sdk/core/support/Exceptions.h"
#include "services/DeviceService.h"
#include "tests/support/EngineTest.h"

namespace Zorbe {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestLog;

/// A device with a known identity and language.
class FixedDevice : public Services::DeviceService {
public:
    const Services::ApplicationInfo& GetApplicationInfo() const override { return application; }
    const Services::DeviceInfo& GetDeviceInfo() const override { return device; }
    bool IsNetworkReachable() const override { return true; }
    Services::StorageStats GetStorageStats(const std::filesystem::path&) const override { return {}; }
    void ShowToast(const std::string&) override {}
    void OpenUrl(const std::string&) override {}

    Services::ApplicationInfo application{"Org.Example.Game", "The Game"};
    Services::DeviceInfo device{.uniqueIdentifier = "AB-12", .name = "My Phone", .culture = "en-US"};
};

/// A launch with a device and a hub, at 23:30:00.25 on 5 March 2024, an hour east of UTC.
class CoreTest : public Testing::EngineTest {
protected:
    CoreTest() { Launch(); }

    void Launch(std::chrono::days later = {}, bool withHub = true) {
        const auto start = std::chrono::sys_days(2024y / 3 / 5) + 22h + 30min + 250ms + later;
        Relaunch({.startTime = start, .utcOffset = 1h});
        ProvideService<Services::DeviceService>(_device);
        if (withHub) BaseGameObj::Instance();
    }

    /// Runs frames in which no time passes, until other threads have brought the condition about.
    void RunUntil(const std::function<bool()>& condition) {
        SpinUntil([&] {
            _app->Frame(0);
            return condition();
        });
    }

    std::shared_ptr<FixedDevice> _device = std::make_shared<FixedDevice>();
};

/// Runs the work on several threads at once, each with its index.
inline void InParallel(int threadCount, const std::function<void(int)>& work) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) threads.emplace_back(work, i);
}

}  // namespace Zorbe
