/*
 * Turns a command line into an exit status. The program's identity is chosen first, outside the
 * try block, because both catch branches print its command name. The options are then read to the
 * end before one of three things happens: the help is printed, the version is printed, or the
 * program runs in a window. Errors travel as exceptions to DesktopMain, which sets the status by
 * their type.
 */
#include "app/DesktopMain.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Version.h"
#include "engine/host/HostError.h"
#include "engine/host/WindowHost.h"

namespace Launcher {
namespace {

using namespace Engine;

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kHelp = R"(Usage: {command} [--data-dir DIR]

{summary}

  --data-dir DIR  keep the saved data in DIR, not in {folder}
  --help          show this text
  --version       show the version
)";

// The views point at string literals, so they stay valid as long as the program runs.
struct Identity {
    std::string_view command;
    std::string title;
    std::string_view summary;
    std::filesystem::path dataFolder;
};

Identity IdentityOf(Program program) {
    if (program == Program::Game) {
        return {"crownmarch", "Crownmarch", "Buy and upgrade a squad that fights on its own. The mouse is your finger.",
                Files::DefaultDataFolder()};
    }
    // A subfolder of the game's default, so the two programs do not use the same folder unless
    // --data-dir says so.
    return {"sdk-sample", "SDK sample", "Tries out the SDK's calls.", Files::DefaultDataFolder() / "sdk-sample"};
}

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool showsHelp = false;
    bool showsVersion = false;
    std::filesystem::path dataFolder;
};

// Starts at 1, because entry 0 is the program's own name. If --data-dir is given twice, the last
// one counts.
Options ReadOptions(std::span<char* const> commandLine) {
    Options options;
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        const std::string_view option = commandLine[i];
        if (option == "--help") {
            options.showsHelp = true;
        } else if (option == "--version") {
            options.showsVersion = true;
        } else if (option == "--data-dir") {
            // Steps on to the value, so that the loop does not read it as an option: `--data-dir
            // --help` names a folder called --help. The size is tested before the element is read.
            // An empty value is refused because DesktopMain takes an empty path to mean that no
            // folder was given.
            if (++i == commandLine.size() || !*commandLine[i]) throw UsageError("--data-dir needs a folder");
            options.dataFolder = commandLine[i];
        } else {
            throw UsageError(fmt::format("unknown option '{}'", option));
        }
    }
    return options;
}

// The offset that holds at that moment, daylight saving included, counted east of UTC: two hours
// ahead gives 7200.
std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point moment) {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void RunInWindow(Program program, const std::string& title, const std::filesystem::path& dataFolder) {
    // Declared first and so destroyed last, after the app and the window are gone.
    const FolderLock lock(dataFolder);
    if (lock.IsInUseElsewhere()) {
        throw HostError(fmt::format("another copy is already running on {}", dataFolder.string()));
    }
    WindowHost host(title);
    // Read once, so that the seed, the start time and the UTC offset all belong to the same
    // moment.
    const auto now = std::chrono::system_clock::now();
    const auto app = Launch(program, {.dataFolder = dataFolder,
                                      .seed = static_cast<std::uint64_t>(now.time_since_epoch().count()),
                                      .startTime = now,
                                      .utcOffset = UtcOffsetAt(now),
                                      .screen = host.GetScreen()});
    host.Run(*app);
}

}  // namespace

int DesktopMain(Program program, std::span<char* const> commandLine) {
    const Identity identity = IdentityOf(program);
    try {
        const Options options = ReadOptions(commandLine);
        // Help wins if both flags are given. An unknown option has thrown by now, even beside
        // --help.
        if (options.showsHelp) {
            fmt::print(kHelp, fmt::arg("command", identity.command), fmt::arg("summary", identity.summary),
                       fmt::arg("folder", identity.dataFolder.string()));
        } else if (options.showsVersion) {
            fmt::print("{} {}\n", identity.command, Version());
        } else {
            RunInWindow(program, identity.title, options.dataFolder.empty() ? identity.dataFolder : options.dataFolder);
        }
        return 0;
    } catch (const UsageError& error) {
        // This branch must stay above the one for std::exception, from which UsageError derives;
        // below it, bad usage would return 1 and not 2.
        fmt::print(stderr, "{0}: {1} (see {0} --help)\n", identity.command, error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", identity.command, error.what());
        return kFailure;
    }
}

}  // namespace Launcher
