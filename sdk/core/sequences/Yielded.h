#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Zorbe {

class IEnumerator;

/// What a step of a routine produces: nothing, another routine, one of the engine's `Wait`s or any other value.
class Yielded {
public:
    Yielded() = default;
    template <class T>
    requires(!std::same_as<T, Yielded>) Yielded(T value) {
        if constexpr (std::convertible_to<T, std::shared_ptr<IEnumerator>>) {
            _value = std::shared_ptr<IEnumerator>(std::move(value));
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            _value = std::string(std::move(value));
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            _value = static_cast<std::int64_t>(value);
        } else {
            _value = std::move(value);
        }
    }

    bool IsNone() const { return !_value.has_value(); }

    /// Null unless it holds a `T`. Routines are held as `std::shared_ptr<IEnumerator>`, texts as `std::string` and
    /// whole numbers as `std::int64_t`.
    template <class T>
    const T* GetIf() const {
        return std::any_cast<T>(&_value);
    }

    /// The value as a `T`, or nothing for none. Numbers, booleans and texts convert into each other, with the device's
    /// decimal separator; whatever does not convert throws `std::bad_cast`.
    template <class T>
    std::optional<T> ConvertTo() const {
        if (IsNone()) return std::nullopt;
        if constexpr (std::same_as<T, Yielded>) {
            return *this;
        } else if constexpr (std::same_as<T, std::string>) {
            return AsText();
        } else if constexpr (std::same_as<T, bool>) {
            return AsBool();
        } else if constexpr (std::integral<T>) {
            const std::int64_t value = AsInteger();
            if (!std::in_range<T>(value)) throw std::bad_cast();
            return static_cast<T>(value);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(AsReal());
        } else {
            return std::any_cast<T>(_value);
        }
    }

private:
    std::string AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;

    std::any _value;
};

}  // namespace Zorbe
