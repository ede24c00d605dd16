#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/NumberText.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/json/JsonReader.h"

// Values to JSON and back. A record described with BOOST_DESCRIBE_STRUCT is an object of its public fields, those of
// its bases first; JsonForm.h shows how any other type gets a form.
namespace Engine {

template <class T>
JsonValue ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// Reads in place and in the order of the text: members that the text lacks keep their values, maps are merged and
/// lists appended to, and null leaves a record, list, map or string as it is. Throws `JsonError`, in which case the
/// value may be partly changed.
template <class T>
void ReadJson(const JsonValue& json, T& value, const JsonReadOptions& options = {}) {
    JsonReader(json, options).Read(value);
}

/// Parses a text and reads it into a new value.
template <class T>
T FromJsonText(std::string_view text, const JsonReadOptions& options = {}) {
    return JsonReader(JsonValue::Parse(text), options).As<T>();
}

namespace JsonDetail {

template <class T>
struct PlainWriter {
    static JsonValue Write(const T& value) { return JsonValue(value); }
};

/// A null entry of a list or map is passed over unless the entry's type has a use for it.
template <class T>
bool IsPassedOver(const JsonReader& entry) {
    constexpr bool kNullable = std::is_same_v<T, JsonValue> || requires(T value) {
        static_cast<bool>(value), *value;
    };
    return !kNullable && entry.IsNull() && !entry.IsStrict();
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        if constexpr (DescribedEnum<Key>) {
            if (const auto name = EnumName(key); !name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::int64_t>(key));
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

/// Nothing for the name of an enumerator that does not exist, unless strict.
template <class Key>
std::optional<Key> ReadKey(const JsonReader& member) {
    if constexpr (std::is_enum_v<Key>) {
        if constexpr (DescribedEnum<Key>) {
            if (const auto named = ParseEnum<Key>(member.Key())) return named;
            if (member.IsStrict()) member.Fail("unknown key");
        }
        const auto number = ParseInt64(member.Key());
        if (!number || !std::in_range<std::underlying_type_t<Key>>(*number)) return std::nullopt;
        return static_cast<Key>(*number);
    } else if constexpr (std::is_integral_v<Key>) {
        const auto number = ParseInt64(member.Key());
        if (!number || !std::in_range<Key>(*number)) member.Fail("the key must be a whole number");
        return static_cast<Key>(*number);
    } else {
        return Key(member.Key());
    }
}

template <class List>
struct ListWriter {
    static JsonValue Write(const List& list) {
        JsonValue json = JsonValue::Array();
        for (const auto& item : list) json.Append(ToJson(item));
        return json;
    }
};

template <class Map>
struct MapForm {
    static JsonValue Write(const Map& map) {
        std::vector<JsonValue::Member> members;
        for (const auto& [key, value] : map) members.push_back({WriteKey(key), ToJson(value)});
        return JsonValue::Object(std::move(members));
    }
    static void Read(const JsonReader& json, Map& map) {
        for (const JsonReader& member : json.Members()) {
            if (IsPassedOver<typename Map::mapped_type>(member)) continue;
            if (const auto key = ReadKey<typename Map::key_type>(member)) member.Read(map[*key]);
        }
    }
};

template <class Pointer, class T>
struct PointerForm {
    static JsonValue Write(const Pointer& pointer) { return pointer ? ToJson(*pointer) : JsonValue(); }
    static void Read(const JsonReader& json, Pointer& pointer) {
        if (json.IsNull()) return pointer.reset();
        if constexpr (std::is_const_v<T>) {
            pointer = std::make_unique<T>(json.As<std::remove_const_t<T>>());
        } else {
            if (!pointer) pointer = std::make_unique<T>();
            json.Read(*pointer);
        }
    }
};

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

}  // namespace JsonDetail

/// The form of a described record. One that declares its own `JsonForm`, to keep this header out of its own, can
/// still pass the work on to this.
template <class T>
struct RecordForm {
    static_assert(boost::describe::has_describe_members<T>::value, "Describe this type, or give it a JsonForm");

    static JsonValue Write(const T& record) {
        return [&]<template <class...> class List, class... Field>(List<Field...>) {
            return JsonValue::Object({JsonValue::Member{Field::name, ToJson(record.*Field::pointer)}...});
        }(JsonDetail::Fields<T>());
    }
    static void Read(const JsonReader& json, T& record) {
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            json.ReadFields(std::initializer_list<JsonField>{JsonField(Field::name, record.*Field::pointer)...});
        }(JsonDetail::Fields<T>());
    }
};

template <class T>
struct JsonForm : RecordForm<T> {};

template <>
struct JsonForm<JsonValue> : JsonDetail::PlainWriter<JsonValue> {
    static void Read(const JsonReader& json, JsonValue& value) { value = json.Value(); }
};

template <>
struct JsonForm<bool> : JsonDetail::PlainWriter<bool> {
    static void Read(const JsonReader& json, bool& value) { value = json.Bool(); }
};

template <std::integral T>
struct JsonForm<T> : JsonDetail::PlainWriter<T> {
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()), "Use a signed or a narrower integer");

    static void Read(const JsonReader& json, T& value) {
        value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <>
struct JsonForm<float> : JsonDetail::PlainWriter<float> {
    static void Read(const JsonReader& json, float& value) { value = json.Float(); }
};

template <>
struct JsonForm<double> : JsonDetail::PlainWriter<double> {
    static void Read(const JsonReader& json, double& value) { value = json.Double(); }
};

template <>
struct JsonForm<std::string> : JsonDetail::PlainWriter<std::string> {
    static void Read(const JsonReader& json, std::string& value) {
        if (!json.IsNull()) value = json.String();
    }
};

/// Written as its number; a described one is also read from its name, and is a map key by its name.
template <class E>
requires std::is_enum_v<E>
struct JsonForm<E> {
    static JsonValue Write(E value) { return static_cast<std::underlying_type_t<E>>(value); }
    static void Read(const JsonReader& json, E& value) {
        if constexpr (DescribedEnum<E>) {
            if (json.Value().IsString()) {
                const auto named = ParseEnum<E>(json.String());
                if (!named) json.Fail("unknown name \"" + json.String() + '"');
                value = *named;
                return;
            }
        }
        value = static_cast<E>(json.As<std::underlying_type_t<E>>());
        if constexpr (DescribedEnum<E>) {
            if (json.IsStrict() && EnumName(value).empty()) json.Fail("unknown value " + json.NumberText());
        }
    }
};

template <class T>
struct JsonForm<std::vector<T>> : JsonDetail::ListWriter<std::vector<T>> {
    static void Read(const JsonReader& json, std::vector<T>& list) {
        for (const JsonReader& item : json.Items()) {
            if (!JsonDetail::IsPassedOver<T>(item)) list.push_back(item.As<T>());
        }
    }
};

template <class T, std::size_t Size>
struct JsonForm<std::array<T, Size>> : JsonDetail::ListWriter<std::array<T, Size>> {
    static void Read(const JsonReader& json, std::array<T, Size>& list) {
        if (json.IsNull()) return;
        const auto items = json.Items();
        if (items.size() != Size) json.Fail("expected " + std::to_string(Size) + " items");
        for (std::size_t i = 0; i < Size; ++i) items[i].Read(list[i]);
    }
};

template <class Key, class Value, class Compare>
struct JsonForm<std::map<Key, Value, Compare>> : JsonDetail::MapForm<std::map<Key, Value, Compare>> {};

template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> : JsonDetail::MapForm<OrderedMap<Key, Value>> {};

template <class T>
struct JsonForm<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value) { return value ? ToJson(*value) : JsonValue(); }
    static void Read(const JsonReader& json, std::optional<T>& value) {
        if (json.IsNull()) return value.reset();
        json.Read(value ? *value : value.emplace());
    }
};

template <class T>
struct JsonForm<std::unique_ptr<T>> : JsonDetail::PointerForm<std::unique_ptr<T>, T> {};

template <class T>
struct JsonForm<std::shared_ptr<T>> : JsonDetail::PointerForm<std::shared_ptr<T>, T> {};

/// [x, y]
template <>
struct JsonForm<Vec2> {
    static JsonValue Write(const Vec2& vector);
    static void Read(const JsonReader& json, Vec2& vector);
};

/// [x, y, z]; read from [x, y] as well, with z 0.
template <>
struct JsonForm<Vec3> {
    static JsonValue Write(const Vec3& vector);
    static void Read(const JsonReader& json, Vec3& vector);
};

/// "#RRGGBB", or "#RRGGBBAA" when it is not opaque.
template <>
struct JsonForm<Color> {
    static JsonValue Write(const Color& color);
    static void Read(const JsonReader& json, Color& color);
};

}  // namespace Engine
