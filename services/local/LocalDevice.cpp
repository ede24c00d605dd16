/*
 * Answers questions about the device from the Linux machine that the game runs on. The machine is
 * described once, at construction, from system calls, the processor list and the locale variables,
 * while storage is measured anew at each request. Opening an address only logs it and shows a
 * toast.
 */
#include "services/local/LocalDevice.h"

#include <fstream>

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Application.h"
#include "services/local/views/Toast.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

/// Not every architecture names its processor.
std::string ProcessorName(const char* fallback) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        // The first match is enough, as the file repeats the line for each logical processor.
        if (line.starts_with("model name")) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return fallback;
}

/// "de-AT" for the locale "de_AT.UTF-8".
std::string Culture() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, and the first one with a value decides.
        if (!value || !*value) continue;
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        // These two locales name no language, so the default is used without asking the remaining
        // variables.
        if (name == "C" || name == "POSIX") break;
        std::ranges::replace(name, '_', '-');
        return name;
    }
    return "en-US";
}

DeviceInfo DescribeThisMachine() {
    utsname system{};
    uname(&system);
    // Like a phone's, the identifier belongs to one installation and says nothing of the hardware.
    const std::size_t identifier = std::hash<std::string>()(system.nodename + App().DataFolder().string());
    // Widened before multiplying, so that the byte count does not overflow where long has 32 bits.
    // The shift below turns bytes into megabytes: 8 GiB become 8192.
    const std::int64_t memoryBytes = std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return {.uniqueIdentifier = fmt::format("{:016x}", identifier),
            .name = system.nodename,
            .processorType = ProcessorName(system.machine),
            .systemMemoryMegabytes = static_cast<int>(memoryBytes >> 20),
            .culture = Culture()};
}

}  // namespace

LocalDevice::LocalDevice(const LocalSettings& settings) : _settings(settings), _device(DescribeThisMachine()) {}

StorageStats LocalDevice::GetStorageStats(const std::filesystem::path& folder) const {
    struct statvfs stats {};
    if (statvfs(folder.c_str(), &stats) != 0) throw std::system_error(errno, std::generic_category(), folder.string());
    // f_blocks is counted in units of f_frsize, so the two multiply to the partition's size.
    return {static_cast<std::int64_t>(stats.f_frsize), static_cast<std::int64_t>(stats.f_blocks)};
}

void LocalDevice::ShowToast(const std::string& message) {
    // The earlier toast goes first, so that messages do not pile up.
    if (_toast) Dismiss(*_toast);
    _toast = &Toast::Show(message).Object();
}

void LocalDevice::OpenUrl(const std::string& url) {
    Log::Info("Open URL: {}", url);
    ShowToast("A phone would now open " + url);
}

}  // namespace Services::Local
