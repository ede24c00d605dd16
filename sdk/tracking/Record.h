#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/Text.h"
#include "sdk/Namespace.h"

/// Declares an enumeration inside a record, with names for its members to travel under.
#define ZORBE_RECORD_ENUM(Name, ...) \
    enum class Name { __VA_ARGS__ }; \
    BOOST_DESCRIBE_NESTED_ENUM(Name, __VA_ARGS__)

namespace Zorbe {

/// A struct whose described members are the name of an analytics event and then its parameters, in wire order.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// A text of a record. It is not sent while unset.
using RecordText = std::optional<std::string>;

struct RecordProperty {
    std::string_view name;
    RecordText value;
};

/// The described members, in order, with their values as text.
template <Record T>
std::vector<RecordProperty> PropertiesOf(const T& record) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

    std::vector<RecordProperty> properties;
    properties.reserve(boost::mp11::mp_size<Members>::value);
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const auto& value = record.*member.pointer;
        if constexpr (requires { value.has_value(); }) {
            properties.push_back({member.name, value ? RecordText(ToText(*value)) : std::nullopt});
        } else {
            properties.push_back({member.name, ToText(value)});
        }
    });
    return properties;
}

}  // namespace Zorbe
