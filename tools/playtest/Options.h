#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "app/Launch.h"
#include "tools/playtest/Prelude.h"

namespace Playtest {

/// How a session launches the application.
struct Options {
    /// Empty for a temporary folder that goes with the session.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Screen screen;
    /// The launch is at noon of this day; today when there is none.
    std::optional<std::chrono::year_month_day> date;
    Launcher::Program program = Launcher::Program::Game;
    /// When there are any, the bare engine runs these in place of the program.
    std::vector<SceneDefinition> scenes;
    /// Passes the log on to standard error.
    bool printsLog = false;
};

struct CommandLine {
    static constexpr std::string_view kUsage =
        "playtest [--data-dir DIR] [--seed N] [--size WxH] [--date YYYY-MM-DD] [--scene sample] [SCRIPT]";

    /// Throws `Failure` for an argument that it does not understand.
    static CommandLine Parse(std::span<const std::string_view> arguments);

    Options options;
    /// Empty for standard input.
    std::filesystem::path script;
    bool wantsHelp = false;
};

}  // namespace Playtest
