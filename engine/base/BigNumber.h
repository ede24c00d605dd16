#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/base/json/JsonForm.h"

namespace Engine {

/// A number that outgrows a double: mantissa x 10^exponent, with about 16 digits. Whole numbers of up to 15 digits add,
/// subtract, multiply and compare exactly. It is always finite: NaN becomes 0, an infinity the largest double.
class BigNumber {
public:
    BigNumber() = default;
    BigNumber(double value);
    template <class T>
    requires std::is_arithmetic_v<T> BigNumber(T value) : BigNumber(static_cast<double>(value)) {}
    /// Keeps the two parts as they are given.
    static BigNumber FromParts(double mantissa, std::int64_t exponent);

    /// 0, or at least 1 and below 10 in magnitude, unless it came from `FromParts`.
    double Mantissa() const { return _mantissa; }
    std::int64_t Exponent() const { return _exponent; }

    /// Infinite beyond the range of a double.
    double ToDouble() const;
    /// Plain decimal text ("1500", "0.25") below 10^21, and like "1.5e30" from there on.
    std::string ToString() const;

    BigNumber Floor() const;
    BigNumber Abs() const { return _mantissa < 0 ? -*this : *this; }

    BigNumber operator-() const { return FromParts(-_mantissa, _exponent); }
    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return a + -b; }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    BigNumber& operator+=(const BigNumber& other) { return *this = *this + other; }
    BigNumber& operator-=(const BigNumber& other) { return *this = *this - other; }
    BigNumber& operator*=(const BigNumber& other) { return *this = *this * other; }
    BigNumber& operator/=(const BigNumber& other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return std::is_eq(a <=> b); }

private:
    /// `value` x 10^`shift`, with its mantissa brought into range.
    static BigNumber Shifted(double value, std::int64_t shift);
    BigNumber Normalised() const;

    double _mantissa = 0;
    std::int64_t _exponent = 0;
};

/// {"mantissa":1.5,"exponent":3,"Mantissa":1.5,"Exponent":3}; reading takes the first two, or a plain number.
template <>
struct JsonForm<BigNumber> {
    static JsonValue Write(const BigNumber& number);
    static void Read(const JsonReader& json, BigNumber& number);
};

}  // namespace Engine
