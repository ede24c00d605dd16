/*
 * Cuts a command line into words, points and seconds. `_rest` is a view that shrinks from the left
 * with each read, so the line's text must outlive both this object and the views it hands out.
 * Quotation marks shield spaces and `#` alike.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace Playtest {
namespace {

constexpr double kLongestWait = 1e9;

/// The length of the text before the first of those characters that stands outside quotation marks.
std::size_t LengthBefore(std::string_view text, std::string_view stops) {
    // A mark that is never closed shields everything up to the end of the text.
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') isQuoted = !isQuoted;
        if (!isQuoted && stops.find(text[i]) != std::string_view::npos) return i;
    }
    return text.size();
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(line.substr(0, LengthBefore(line, "#")))) {}

std::string_view Arguments::Word() {
    if (_rest.empty()) throw Failure("an argument is missing");
    // The marks stay on the word: `"Play now" 5` yields `"Play now"` with them, and leaves `5`.
    const std::string_view word = _rest.substr(0, LengthBefore(_rest, " \t"));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

std::string_view Arguments::Rest() {
    const std::string_view rest = std::exchange(_rest, {});
    // The size check keeps a lone mark from counting as both the opening and the closing one.
    const bool isQuoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return isQuoted ? rest.substr(1, rest.size() - 2) : rest;
}

Vec2 Arguments::Point() {
    const Target target = NextTarget();
    if (!target.Point()) throw Failure(fmt::format("{} is not a point X,Y", target.ToString()));
    return *target.Point();
}

double Arguments::Seconds() {
    const std::string_view word = Word();
    const auto seconds = ParseDouble(word);
    if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
        throw Failure(fmt::format("{} is not a number of seconds", word));
    }
    return *seconds;
}

void Arguments::End() const {
    if (!_rest.empty()) throw Failure(fmt::format("unexpected {}", _rest));
}

}  // namespace Playtest
