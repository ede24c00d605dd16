/*
 * Whole numbers of any size, held as shared digits that do not change once made. Arithmetic builds
 * a new number from the operands' digits, and zero has no digits object at all. Text is the route
 * to doubles, `BigNumber` and JSON.
 */
#include "engine/base/BigInteger.h"

#include <limits>

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/base/NumberText.h"
#include "engine/base/json/JsonReader.h"

namespace Engine {

struct BigInteger::Digits {
    // With `et_off` each operation gives a finished number, not an expression that refers to its
    // operands.
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off> value;
};

BigInteger::BigInteger(Digits digits) {
    // Zero is left null, so it needs no allocation; `Get` supplies a common zero in its place.
    if (!digits.value.is_zero()) _digits = std::make_shared<const Digits>(std::move(digits));
}

BigInteger BigInteger::FromInt64(std::int64_t value) {
    return BigInteger(Digits{value});
}

const BigInteger::Digits& BigInteger::Get() const {
    static const Digits zero;
    return _digits ? *_digits : zero;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    // Only one sign was removed, so "+-5" fails here, as do "", "-" and "1e3".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // A leading zero would be taken for octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left: "007" is now "7", and "000" is "0".
    Digits digits;
    digits.value.assign(std::string(text));
    if (isNegative) digits.value = -digits.value;
    return BigInteger(std::move(digits));
}

// When the text gives no double, as for a number beyond its range, the sign chooses the infinity.
double BigInteger::ToDouble() const {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return ParseDouble(ToString()).value_or(Get().value < 0 ? -kInfinity : kInfinity);
}

// Avoids the range of a double by parsing only the first 20 characters, which are more than its
// precision needs. Of 25 characters 5 are dropped, and the exponent grows by 5. A minus sign
// counts in both lengths and so cancels out.
BigNumber BigInteger::ToBigNumber() const {
    constexpr std::size_t kLeadingCharacters = 20;
    const std::string text = ToString();
    const std::string leading = text.substr(0, kLeadingCharacters);
    const BigNumber number = *ParseDouble(leading);
    return BigNumber::FromParts(number.Mantissa(), number.Exponent() + std::ssize(text) - std::ssize(leading));
}

std::string BigInteger::ToString() const {
    return Get().value.str();
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value + b.Get().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value - b.Get().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.Get().value * b.Get().value});
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // `compare` gives an int of any size; comparing that with 0 makes it an ordering.
    return a.Get().value.compare(b.Get().value) <=> 0;
}

JsonValue JsonForm<BigInteger>::Write(const BigInteger& number) {
    // Written from its own text, so no digits are lost to a double.
    return JsonValue::Number(number.ToString());
}

void JsonForm<BigInteger>::Read(const JsonReader& json, BigInteger& number) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Plain digits are read exactly at any length. Other notations, such as 1e3, fail `Parse` and
    // go through `Integer`, with the limits of 64 bits.
    const auto parsed = BigInteger::Parse(json.NumberText());
    number = parsed ? *parsed : BigInteger(json.Integer(Limits::min(), Limits::max()));
}

}  // namespace Engine
