#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/core/concurrent/FConcurrentDict.h"
#include "sdk/core/hub/ServiceInterfaces.h"
#include "sdk/core/storage/_File.h"
#include "sdk/core/support/FSingleton.h"

namespace Zorbe {

/// The library's lasting key-value store: values live in memory as JSON, and their file is only touched to
/// load them and at each of the hub's stops. Any thread may use it; each change holds its key's lock, under the rules
/// of `FConcurrentDict`. A text that does not read as the type asked for counts as missing.
class ZorbeDataPool : public FSingleton<ZorbeDataPool>, public ITerminalService {
public:
    static constexpr const char* DataFile = "Sdk/Data";

    /// A damaged file is set aside, and the pool starts empty.
    ZorbeDataPool();

    bool HasKey(const std::string& key) const { return _cache.ContainsKey(key); }

    template <class T>
    T GetOrDefault(const std::string& key, T defaultValue) const {
        return Read<T>(_cache.GetOrDefault(key, {})).value_or(std::move(defaultValue));
    }

    template <class T>
    T GetOrSet(const std::string& key, T valueIfNotExist) {
        std::optional<T> stored;
        _cache.Compute(key, [&](bool, const std::string& text) {
            stored = Read<T>(text);
            return stored ? text : JsonUtil::ToJson(valueIfNotExist);
        });
        return std::move(stored).value_or(std::move(valueIfNotExist));
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        _cache.Set(key, JsonUtil::ToJson(value));
    }

    void Delete(const std::string& key) { _cache.Remove(key); }

    /// Stores and returns `function(hasValue, value)`. None, which an optional or pointer `T` can be, removes the key.
    template <class T, class Function>
    T Compute(const std::string& key, Function function) {
        T result{};
        _cache.Compute(key, [&](bool, const std::string& text) {
            std::optional<T> stored = Read<T>(text);
            const bool hasValue = stored.has_value();
            result = function(hasValue, std::move(stored).value_or(T{}));
            return IsNone(result) ? std::nullopt : std::optional(JsonUtil::ToJson(result));
        });
        return result;
    }

    /// For a missing key, runs the computation while no other thread can add it. Stores nothing by itself.
    template <class Computation>
    void ComputeIfAbsent(const std::string& key, Computation computation) {
        _cache.ComputeIfAbsent(key, [&] { computation(); });
    }

    /// When the key is missing, stores `ifAbsent()` and gives true and that value.
    template <class T, class Function>
    std::pair<bool, T> ComputeIfAbsent(const std::string& key, Function ifAbsent) {
        T result{};
        const bool wasAbsent = _cache.ComputeIfAbsent(key, [&] { return JsonUtil::ToJson(result = ifAbsent()); }).first;
        return {wasAbsent, std::move(result)};
    }

    /// Hands a present value to the handler. One that does not read, or that the handler throws on, is removed.
    template <class T, class Handler>
    requires std::is_void_v<std::invoke_result_t<Handler&, T>>
    void ComputeIfPresent(const std::string& key, Handler ifPresent) {
        _cache.ComputeIfPresent(key, [&](const std::string& text) {
            if (!Quietly([&] { ifPresent(JsonUtil::FromJson<T>(text)); })) _cache.Remove(key);
        });
    }

    /// Replaces a present value by `ifPresent(value)`, and gives true and the value as it was before. One that does
    /// not read is removed.
    template <class T, class Function>
    requires(!std::is_void_v<std::invoke_result_t<Function&, T>>) std::pair<bool, T> ComputeIfPresent(
        const std::string& key, Function ifPresent) {
        std::optional<T> before;
        const auto replace = [&](const std::string& text) {
            before = Read<T>(text);
            return before ? std::optional(JsonUtil::ToJson<T>(ifPresent(T(*before)))) : std::nullopt;
        };
        const bool wasPresent = _cache.ComputeIfPresent(key, replace).first;
        return {wasPresent, std::move(before).value_or(T{})};
    }

    /// The hub calls this on a pool of its own; what is written is always the data of `Instance`.
    void OnPostStop() override { SaveData(); }

private:
    /// A missing key comes here as the empty text, which is no JSON.
    template <class T>
    static std::optional<T> Read(const std::string& text) {
        std::optional<T> value;
        if (!text.empty()) Quietly([&] { value.emplace(JsonUtil::FromJson<T>(text)); });
        return value;
    }

    void SaveData();
    /// Says whether the file's place is free to be written.
    bool SetDamagedFileAside();

    FConcurrentDict<std::string, std::string> _cache;
    _File _file{DataFile};
    bool _isFileDamaged = false;
};

}  // namespace Zorbe
