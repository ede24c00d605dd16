#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace Engine {

/// An enumeration declared with BOOST_DESCRIBE_ENUM, which takes up to 52 enumerators.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// Every enumerator with its name, in the order of the description. An enumeration too long for Boost.Describe
/// specialises this table instead.
template <class E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array<Enumerator<E>, sizeof...(D)>{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>());

/// Every enumerator, in the order of the description.
template <class E>
constexpr auto EnumValues() {
    std::array<E, kEnumerators<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = kEnumerators<E>[i].value;
    return values;
}

/// Empty for a value that is no enumerator.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& enumerator : kEnumerators<E>) {
        if (enumerator.value == value) return enumerator.name;
    }
    return {};
}

/// The enumerator with exactly this name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& enumerator : kEnumerators<E>) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

}  // namespace Engine
