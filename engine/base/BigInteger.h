#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/BigNumber.h"
#include "engine/base/json/JsonForm.h"

namespace Engine {

/// A whole number of any size. Copies are cheap; making one that is not zero allocates.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::integral auto value) : BigInteger(FromInt64(static_cast<std::int64_t>(value))) {}
    /// Decimal digits with an optional sign; nothing for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);

    /// Infinite beyond the range of a double.
    double ToDouble() const;
    BigNumber ToBigNumber() const;
    /// Plain decimal text.
    std::string ToString() const;

    BigInteger operator-() const { return BigInteger() - *this; }
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return std::is_eq(a <=> b); }

private:
    struct Digits;

    explicit BigInteger(Digits digits);
    static BigInteger FromInt64(std::int64_t value);
    const Digits& Get() const;

    /// Never changed once made, and null for zero.
    std::shared_ptr<const Digits> _digits;
};

/// Written as a plain number, however many digits that takes.
template <>
struct JsonForm<BigInteger> {
    static JsonValue Write(const BigInteger& number);
    static void Read(const JsonReader& json, BigInteger& number);
};

}  // namespace Engine
