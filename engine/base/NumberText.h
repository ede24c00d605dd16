#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back. Only the functions that say so depend on the device's language.
namespace Engine {

/// Writes a number by a pattern such as "0.#", "0.00", "0.0#" or "00": each 0 is a digit that is always written, each
/// # after the point one that is dropped when it is a trailing zero. Halves round away from zero on the number's
/// shortest decimal text, so 1.25 is "1.3" and 2.675f is "2.68". There is no "-0"; the non-finite values are
/// "Infinity", "-Infinity" and "NaN".
std::string FormatNumber(float value, std::string_view pattern, std::string_view decimalSeparator = ".");
std::string FormatNumber(double value, std::string_view pattern, std::string_view decimalSeparator = ".");
std::string FormatNumber(std::integral auto value, std::string_view pattern, std::string_view decimalSeparator = ".") {
    return FormatNumber(static_cast<double>(value), pattern, decimalSeparator);
}

/// The decimal separator of the device's language.
std::string_view DeviceDecimalSeparator();

/// `FormatNumber` with the device's decimal separator: for labels, never for anything that is stored or sent.
std::string FormatNumberForDevice(auto value, std::string_view pattern) {
    return FormatNumber(value, pattern, DeviceDecimalSeparator());
}

/// The shortest text that reads back as the same value: "1", "0.1", "1e+20".
std::string NumberToText(float value, std::string_view decimalSeparator = ".");
std::string NumberToText(double value, std::string_view decimalSeparator = ".");

// The parsers take the whole text, but for white space around it, and give nothing when it is not such a value or is
// out of range. A number may have a sign; its decimal separator is ".", and it is always finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Engine
