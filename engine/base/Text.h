#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/EnumNames.h"
#include "engine/base/NumberText.h"

namespace Engine {

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// With A to Z in lower case.
std::string ToLower(std::string_view text);

/// A value's default text: a number's shortest text, "True" or "False", an enumerator's name, or its `ToString()`.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return std::string(value);
    }
}

/// Replaces each {0}, {1}, ... by that text, and {{ and }} by one brace. The format may come from data, so anything
/// else, such as a lone brace or a number without a text, stays as it is written.
std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> texts);

/// `FillPlaceholders` with the default texts of the values.
template <class... Values>
std::string FormatText(std::string_view format, const Values&... values) {
    return FillPlaceholders(format, {ToText(values)...});
}

}  // namespace Engine
