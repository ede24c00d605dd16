/*
 * Plays a session from a script file, or from standard input when no script is named. Run parses
 * the arguments, picks one of the two and turns exceptions into a message and an exit code. A
 * script fails on the first stop or on errors logged around it, while a conversation goes on to
 * its end without these checks.
 */
#include <fstream>
#include <iostream>

#include "tools/playtest/Interpreter.h"

namespace Playtest {
namespace {

constexpr int kFailed = 1;
constexpr int kMisused = 2;

/// Errors of the launch and of the final quit fail a script like any others.
int PlayScript(const CommandLine& line) {
    const std::string name = line.script.string();
    std::ifstream script(line.script);
    // Some platforms open a directory as a stream without complaint, so it is tested separately.
    // Both tests come before the session, so a wrong path costs no launch.
    if (!script || std::filesystem::is_directory(line.script)) throw Failure("cannot read " + name);

    Session session(line.options);
    const auto requireNoErrors = [&](std::string_view moment) {
        const auto errors = session.Errors();
        if (!errors.empty()) throw Failure(fmt::format("{}: logged {}: {}", name, moment, errors.front()));
    };
    // Checked before the first script line, so that launch errors aren't blamed on the script.
    requireNoErrors("while launching");
    Interpreter interpreter(session);
    if (const auto stop = interpreter.RunScript(script, std::cout)) {
        throw Failure(fmt::format("{}: line {}: {}", name, stop->line, stop->reason));
    }
    if (interpreter.WantsCrash()) session.Crash(0);
    session.Quit();
    requireNoErrors("while quitting");
    return 0;
}

int PlayStandardInput(const Options& options) {
    Session session(options);
    Interpreter interpreter(session);
    interpreter.Converse(std::cin, std::cout);
    if (interpreter.WantsCrash()) session.Crash(0);
    return 0;
}

int Run(std::span<const std::string_view> arguments) {
    // Lives outside the try so that the handler can tell the cases apart: still empty means that
    // parsing threw, which gives 2, and anything later gives 1.
    std::optional<CommandLine> line;
    try {
        line = CommandLine::Parse(arguments);
        if (line->wantsHelp) {
            std::cout << "Usage: " << CommandLine::kUsage << '\n';
            return 0;
        }
        line->options.printsLog = true;
        return line->script.empty() ? PlayStandardInput(line->options) : PlayScript(*line);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return line ? kFailed : kMisused;
    }
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    // Skips the program's name. The temporary vector lives until Run returns, so the span over it
    // stays valid.
    return Playtest::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
