#pragma once

namespace Engine {

class JsonReader;
class JsonValue;

/// How a type is written to JSON and read from it. Json.h covers the standard types and described records; any other
/// type specialises this in its own header, with whichever of the two functions it needs:
///
///     template <>
///     struct Engine::JsonForm<Game::Purse> {
///         static JsonValue Write(const Game::Purse& purse);
///         static void Read(const JsonReader& json, Game::Purse& purse);
///     };
///
/// A class with private fields befriends its form. The two functions of such a record look like this:
///
///     return JsonValue::Object({{"_coins", ToJson(purse._coins)}, {"Coins", ToJson(purse.Coins())}});
///
///     json.ReadFields({{"_coins", purse._coins},
///                      {"Coins", [&](const JsonReader& coins) { purse.SetCoins(coins.As<int>()); }}});
template <class T>
struct JsonForm;

}  // namespace Engine
