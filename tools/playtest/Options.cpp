/*
 * Turns the words of a command line into launch options and a script path. Parse goes through the
 * words once; a word with a leading dash, other than --help, takes the next word as its value, and
 * ReadOption writes the pair into the options. The readers answer false for a value that they
 * refuse, and Parse turns that into a Failure that quotes both words.
 */
#include "tools/playtest/Options.h"

#include <fmt/format.h>

#include "engine/base/NumberText.h"

namespace Playtest {
namespace {

constexpr int kLargestSide = 8192;

/// The whole numbers between the separators; none when any piece is something else.
std::vector<int> SplitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    // The bound includes the size, so a trailing separator still yields a last, empty piece:
    // "640x" gives "640" and then "" at start 4.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const auto number = ParseInt(text.substr(start, end - start));
        if (!number || *number <= 0) return {};
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers;
}

bool ReadSize(std::string_view text, Screen& screen) {
    const auto sides = SplitNumbers(text, 'x');
    if (sides.size() != 2 || std::ranges::max(sides) > kLargestSide) return false;
    screen.width = sides[0];
    screen.height = sides[1];
    return true;
}

bool ReadDate(std::string_view text, std::optional<std::chrono::year_month_day>& date) {
    // The range of years is what the system clock can count.
    const auto parts = SplitNumbers(text, '-');
    // SplitNumbers has refused zero already, so only the upper ends of month and day are checked.
    if (parts.size() != 3 || parts[0] < 1970 || parts[0] > 2200 || parts[1] > 12 || parts[2] > 31) return false;
    date = std::chrono::year(parts[0]) / parts[1] / parts[2];
    // Catches days that pass the ranges but do not exist, such as 2023-02-30.
    return date->ok();
}

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--size") return ReadSize(value, options.screen);
    if (name == "--date") return ReadDate(value, options.date);
    if (name == "--data-dir") {
        options.dataFolder = value;
        return !value.empty();
    }
    if (name == "--seed") {
        const auto seed = ParseInt64(value);
        // A negative seed wraps round, so -1 becomes the largest unsigned value.
        options.seed = static_cast<std::uint64_t>(seed.value_or(0));
        return seed.has_value();
    }
    if (name == "--scene") {
        options.program = Launcher::Program::SdkSample;
        return value == "sample";
    }
    throw Failure(fmt::format("unknown option {}", name));
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            line.wantsHelp = true;
        } else if (argument.starts_with('-')) {
            // Steps past the value, so that it is not read again as an option or a script; this
            // also lets "--seed -1" through.
            const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
            if (!ReadOption(argument, value, line.options)) {
                throw Failure(fmt::format("{} cannot be \"{}\"", argument, value));
            }
        } else if (line.script.empty()) {
            line.script = argument;
        } else {
            throw Failure("only one script can be run");
        }
    }
    return line;
}

}  // namespace Playtest
