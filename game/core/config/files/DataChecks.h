#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Text.h"
#include "engine/base/json/Json.h"
#include "game/core/Prelude.h"
#include "game/core/config/PolynomialData.h"

// What the readers of the data files share. Every check fails with the place of the value that it is about.
namespace Game::DataFiles {

void Check(const JsonReader& json, bool isRight, std::string_view reason);
/// Each of these keys must be there, and hold neither null nor an empty text.
void RequireKeys(const JsonReader& json, std::initializer_list<std::string_view> keys);

PolynomialData ReadPolynomial(const JsonReader& json);

// The functions below make the readers that `ReadFields` takes.

template <class Number>
auto AboveZero(Number& number) {
    return [&number](const JsonReader& json) {
        json.Read(number);
        Check(json, number > 0, "must be above 0");
    };
}

template <class Number>
auto NotNegative(Number& number) {
    return [&number](const JsonReader& json) {
        json.Read(number);
        Check(json, number >= 0, "must not be negative");
    };
}

/// A value that a function reads.
template <class Value, class Read>
auto ReadWith(Value& value, Read read) {
    return [&value, read](const JsonReader& json) { value = read(json); };
}

/// A list of one item or more, each read by the function.
template <class Item, class ReadItem>
auto ListOf(std::vector<Item>& list, ReadItem readItem) {
    return [&list, readItem](const JsonReader& json) {
        const std::vector<JsonReader> items = json.Items();
        Check(json, !items.empty(), "the list is empty");
        for (const JsonReader& item : items) list.push_back(readItem(item));
    };
}

template <class Item>
auto ListOf(std::vector<Item>& list) {
    return ListOf(list, [](const JsonReader& item) { return item.As<Item>(); });
}

/// A list in which no two items have the same key.
template <class Item, class ReadItem, class KeyOf>
auto UniqueListOf(std::vector<Item>& list, ReadItem readItem, KeyOf keyOf) {
    return ListOf(list, [&list, readItem, keyOf](const JsonReader& json) {
        Item item = readItem(json);
        const auto& key = std::invoke(keyOf, item);
        Check(json, std::ranges::find(list, key, keyOf) == list.end(), ToText(key) + " is listed twice");
        return item;
    });
}

}  // namespace Game::DataFiles
