/*
 * Every operation here works on a decimal mantissa and exponent held apart. The operators, the
 * comparison and the conversions first call `Normalised`, because `FromParts` may hold a mantissa
 * of any size. Operands with small exponents are then multiplied and divided as doubles, while
 * larger ones have their mantissas and exponents combined separately. Computed results go back
 * through `Shifted`, which splits them into a mantissa and an exponent again.
 */
#include "engine/base/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/json/Json.h"

// Powers of ten are applied to the decimal text and never multiplied in: 1.05 x 100 is not 105 in binary, while
// "1.05e2" is. Within the range of a double the arithmetic is therefore exactly a double's.
namespace Engine {
namespace {

/// Two exponents within this bound can be added without overflow.
constexpr std::int64_t kMaxExponent = 4'000'000'000'000'000'000;
/// Two numbers with exponents up to this have a sum, product and quotient that a double holds.
constexpr std::int64_t kPlainExponent = 150;

// The zero case also catches -0, so a mantissa never carries the sign of a negative zero.
double Finite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
}

/// mantissa x 10^exponent, for a mantissa below 10 in magnitude.
double Scale(double mantissa, std::int64_t exponent) {
    if (exponent == 0 || mantissa == 0) return mantissa;
    // 1.05 and 2 become "1.05e2", which reads back as 105.
    char text[64];
    char* end = std::to_chars(text, text + 32, mantissa, std::chars_format::fixed).ptr;
    *end++ = 'e';
    end = std::to_chars(end, std::end(text), exponent).ptr;

    double value = 0;
    // Reading fails only when the value is out of range, and the sign of the exponent tells too
    // large from too small.
    if (std::from_chars(text, end, value).ec == std::errc()) return value;
    return exponent > 0 ? std::copysign(std::numeric_limits<double>::infinity(), mantissa) : 0;
}

// The bound leaves room on both sides: two factors below 10^151 stay below 10^302, and two of at
// least 10^-150 give no less than 10^-300.
bool ArePlain(const BigNumber& a, const BigNumber& b) {
    return std::abs(a.Exponent()) <= kPlainExponent && std::abs(b.Exponent()) <= kPlainExponent;
}

}  // namespace

BigNumber::BigNumber(double value) : BigNumber(Shifted(value, 0)) {}

// Only the mantissa is made finite. The exponent may be anything, so code that computes with the
// parts has to normalise first.
BigNumber BigNumber::FromParts(double mantissa, std::int64_t exponent) {
    BigNumber number;
    number._mantissa = Finite(mantissa);
    number._exponent = exponent;
    return number;
}

BigNumber BigNumber::Shifted(double value, std::int64_t shift) {
    value = Finite(value);
    if (value == 0) return {};

    // The shortest scientific text supplies both parts: 1500 gives "1.5e+03", so 1.5 and 3.
    char text[32];
    char* end = std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr;
    char* exponentMark = std::find(text, end, 'e');
    double mantissa = 0;
    std::from_chars(text, exponentMark, mantissa);
    std::int64_t exponent = *ParseInt64({exponentMark + 1, end});
    // Seventeen digits such as 9.9999999999999995 lie nearer to 10 than to the double below it, so
    // reading them can round up to 10.
    if (std::abs(mantissa) >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    // The shift is bounded before the addition so that the sum cannot overflow, and the sum again
    // so that the result can enter the next operation.
    const auto bounded = [](std::int64_t power) { return std::clamp(power, -kMaxExponent, kMaxExponent); };
    return FromParts(mantissa, bounded(bounded(shift) + exponent));
}

BigNumber BigNumber::Normalised() const {
    const double size = std::abs(_mantissa);
    // Zero fails this test too, and `Shifted` then resets its exponent to 0.
    const bool isNormal = size >= 1 && size < 10 && _exponent >= -kMaxExponent && _exponent <= kMaxExponent;
    return isNormal ? *this : Shifted(_mantissa, _exponent);
}

double BigNumber::ToDouble() const {
    const BigNumber number = Normalised();
    return Scale(number._mantissa, number._exponent);
}

std::string BigNumber::ToString() const {
    const BigNumber number = Normalised();
    // Small numbers change notation as well: 1.5e-6 is still "0.0000015", but the next power down
    // is "1.5e-7".
    if (number._exponent < -6 || number._exponent > 20) {
        return NumberToText(number._mantissa) + 'e' + std::to_string(number._exponent);
    }
    return FormatNumber(ToDouble(), "0.#######################");
}

BigNumber BigNumber::Floor() const {
    const BigNumber number = Normalised();
    // A negative exponent means a magnitude below 1, so -0.5 gives -1 and 0.5 gives 0.
    if (number._exponent < 0) return number._mantissa < 0 ? -1 : 0;
    // With this exponent the digits of the mantissa all stand before the decimal point, so nothing
    // is left to cut off.
    if (number._exponent >= std::numeric_limits<double>::max_digits10) return number;
    return std::floor(ToDouble());
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    const BigNumber x = a.Normalised();
    const BigNumber y = b.Normalised();
    // A zero has exponent 0. Without this exit it would set the shift for something like 10^-1000,
    // which would then vanish.
    if (x._mantissa == 0) return y;
    if (y._mantissa == 0) return x;
    // Large operands are added in units of the greater power of ten: 1e200 + 5e199 becomes 1 + 0.5
    // with shift 200.
    const std::int64_t shift = ArePlain(x, y) ? 0 : std::max(x._exponent, y._exponent);
    return BigNumber::Shifted(Scale(x._mantissa, x._exponent - shift) + Scale(y._mantissa, y._exponent - shift), shift);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    const BigNumber x = a.Normalised();
    const BigNumber y = b.Normalised();
    if (ArePlain(x, y)) return x.ToDouble() * y.ToDouble();
    // 3e200 x 4e5 passes 12 and 205, which `Shifted` turns into 1.2e206.
    return BigNumber::Shifted(x._mantissa * y._mantissa, x._exponent + y._exponent);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    const BigNumber x = a.Normalised();
    const BigNumber y = b.Normalised();
    // 1 / 0 is infinite here and is stored as the largest double; 0 / 0 is NaN and is stored as 0.
    if (ArePlain(x, y)) return x.ToDouble() / y.ToDouble();
    return BigNumber::Shifted(x._mantissa / y._mantissa, x._exponent - y._exponent);
}

std::weak_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
    const BigNumber x = a.Normalised();
    const BigNumber y = b.Normalised();
    // The product is 0 when either side is zero, and the mantissas alone then decide, as they do
    // for opposite signs.
    const bool haveOneSign = x._mantissa * y._mantissa > 0;
    if (!haveOneSign || x._exponent == y._exponent) return std::weak_order(x._mantissa, y._mantissa);
    // Among negatives the larger exponent is the smaller number: -2e5 is below -3e4.
    return x._mantissa > 0 ? x._exponent <=> y._exponent : y._exponent <=> x._exponent;
}

JsonValue JsonForm<BigNumber>::Write(const BigNumber& number) {
    return JsonValue::Object({{"mantissa", number.Mantissa()},
                              {"exponent", number.Exponent()},
                              {"Mantissa", number.Mantissa()},
                              {"Exponent", number.Exponent()}});
}

void JsonForm<BigNumber>::Read(const JsonReader& json, BigNumber& number) {
    // Null leaves the number as the caller had it.
    if (json.IsNull()) return;
    if (json.Value().IsNumber()) {
        number = json.Double();
        return;
    }
    double mantissa = 0;
    std::int64_t exponent = 0;
    // The capitalised copies are listed but ignored, so they cannot override the first pair.
    const auto skip = [](const JsonReader&) {};
    json.ReadFields({{"mantissa", mantissa}, {"exponent", exponent}, {"Mantissa", skip}, {"Exponent", skip}});
    number = BigNumber::FromParts(mantissa, exponent);
}

}  // namespace Engine
