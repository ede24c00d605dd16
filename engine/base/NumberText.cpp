/*
 * Turns numbers into text and back without depending on the process's locale; callers pass the
 * decimal separator. `Format` lays out the digits that `RoundedDigits` produces according to a
 * pattern, while `Shortest` writes as many digits as the value needs. The parsers for numbers
 * share `Parse`, which accepts a text only as a whole. The public functions merely choose the type
 * for these templates.
 */
#include "engine/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>

#include <fmt/format.h>
#include <langinfo.h>

#include "engine/base/Text.h"

namespace Engine {
namespace {

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

/// The digits of the magnitude x 10^decimals, rounded to a whole number; empty for zero.
template <class Real>
std::string RoundedDigits(Real value, int decimals) {
    // Rounding works on the shortest decimal digits, not on the binary value. 1.005 with two
    // decimals gives the digits 1005, of which three are kept, and the last 5 rounds them up to
    // 101. The binary value lies slightly below 1.005 and would round down.
    if (value == 0) return {};
    char buffer[32];
    const std::string_view text(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
    const std::size_t exponentMark = text.find('e');
    // Counts the digits before the decimal point plus the wanted decimals. It is 0 when the first
    // digit only decides the rounding: 0.07 with one decimal becomes "1", which stands for 0.1.
    const int kept = *ParseInt(text.substr(exponentMark + 1)) + 1 + decimals;
    if (kept < 0) return {};

    std::string digits;
    for (const char digit : text.substr(0, exponentMark)) {
        if (digit == '.') continue;
        digits += digit;
        // One digit more than is kept is enough to decide the rounding.
        if (std::ssize(digits) > kept) break;
    }
    bool carry = std::ssize(digits) > kept && digits.back() >= '5';
    // Drops the deciding digit, or fills up with zeros: 1500 has the digits 15 and needs four.
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // The carry ran through every digit: 9.99 with one decimal goes from 99 to 00 and then to 100.
    if (carry) digits.insert(0, 1, '1');
    return digits;
}

template <class Real>
std::string Format(Real value, std::string_view pattern, std::string_view separator) {
    if (!std::isfinite(value)) return NonFiniteText(value);

    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    // Without a point in the pattern this is empty, and no decimals are written.
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    const std::size_t leastWholeDigits = std::ranges::count(pattern.substr(0, point), '0');
    // When there is no '0', `rfind` returns the largest value and adding 1 wraps to 0.
    const std::size_t leastDecimals = fraction.rfind('0') + 1;
    std::size_t decimals = fraction.size();

    std::string text = RoundedDigits(value, static_cast<int>(decimals));
    // Checked before the padding, while empty digits still mean zero, so that -0.001 with pattern
    // "0.0" is written without a minus.
    const bool isNegative = value < 0 && !text.empty();
    // 0.05 with "0.00" has the single digit 5, which becomes 005 and then 0.05.
    if (text.size() < leastWholeDigits + decimals) text.insert(0, leastWholeDigits + decimals - text.size(), '0');
    // Only decimals beyond the last '0' of the pattern are dropped: 1.5 with "0.0##" goes from
    // 1500 to 15.
    for (; decimals > leastDecimals && text.back() == '0'; --decimals) text.pop_back();
    if (decimals > 0) text.insert(text.size() - decimals, separator);
    if (isNegative) text.insert(0, 1, '-');
    return text;
}

template <class Real>
std::string Shortest(Real value, std::string_view separator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The comparison turns -0 into 0, which would otherwise print a minus.
    std::string text = fmt::format("{}", value == 0 ? 0 : value);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is removed. It stays in "+-5", which is thereby
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over after the number refuses the whole.
    if (stop != end) return std::nullopt;
    if constexpr (std::floating_point<Number>) {
        // A number too near zero for the type is reported like one too large for it.
        if (error == std::errc::result_out_of_range) {
            // The wider type tells the two apart: as a float, "1e-50" becomes 0 while "1e50" is
            // refused. Starting at 1 makes a failed second reading count as too large.
            long double wide = 1;
            std::from_chars(text.data(), end, wide);
            if (std::abs(wide) < 1) return static_cast<Number>(wide);
        }
        // `from_chars` also understands "inf" and "nan", which are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::string ReadDeviceDecimalSeparator() {
    // Builds a separate locale from the environment and leaves the global one alone.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return ".";
    // Copied into a string because the text belongs to the locale freed next.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern, std::string_view decimalSeparator) {
    return Format(value, pattern, decimalSeparator);
}

std::string FormatNumber(double value, std::string_view pattern, std::string_view decimalSeparator) {
    return Format(value, pattern, decimalSeparator);
}

std::string_view DeviceDecimalSeparator() {
    // Read once and kept for the life of the process, so the returned view stays valid, but later
    // changes to the environment go unnoticed.
    static const std::string separator = ReadDeviceDecimalSeparator();
    return separator;
}

std::string NumberToText(float value, std::string_view decimalSeparator) {
    return Shortest(value, decimalSeparator);
}

std::string NumberToText(double value, std::string_view decimalSeparator) {
    return Shortest(value, decimalSeparator);
}

// A number outside the range of the type gives nothing rather than the nearest limit.
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    // Only these two words count, in either case; "1" and "yes" give nothing.
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Engine
