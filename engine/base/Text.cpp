/*
 * Trims and lowercases text byte by byte without regard to locale, and fills numbered placeholders
 * in a single pass, so braces inside an inserted text are not expanded again.
 */
#include "engine/base/Text.h"

#include <charconv>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For text that is all white space nothing is left to search, and `npos + 1` wraps to 0,
    // giving an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> texts) {
    std::string result;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            // Drops the first brace of the pair; the second is written below as an ordinary
            // character.
            format.remove_prefix(1);
        } else if (format.starts_with('{')) {
            std::size_t index = 0;
            const char* end = format.data() + format.size();
            const auto [close, error] = std::from_chars(format.data() + 1, end, index);
            // With two texts, "{1}" inserts the second, while "{2}", "{x}" and an unclosed "{1"
            // fail here and are copied character by character.
            if (error == std::errc() && close != end && *close == '}' && index < texts.size()) {
                result += texts.begin()[index];
                format = {close + 1, end};
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(1);
    }
    return result;
}

}  // namespace Engine
