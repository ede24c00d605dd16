#pragma once

#include <any>
#include <stdexcept>
#include <type_traits>

#include "sdk/core/concurrent/ConcurrentMap.h"
#include "sdk/core/concurrent/LockMap.h"

namespace Zorbe {

/// Whether a value stands for "none": an empty optional or a null pointer.
template <class T>
bool IsNone(const T& value) {
    if constexpr (requires { static_cast<bool>(value), *value; }) return !value;
    return false;
}

/// A concurrent map with compound updates, each of which shuts other writers out of its key only. The reads
/// of `ConcurrentMap`, and `GetOrDefault`, never wait for a key.
///
/// A function given to a compute operation returns a `V` or an optional one. It may use the map again, but must not
/// `Clear` it, nor wait for another thread that needs its key. Its exception reaches the caller, with nothing undone.
template <class K, class V>
class FConcurrentDict : public ConcurrentMap<K, V> {
public:
    using Pair = std::pair<K, V>;
    /// Whether the function was called, and what it gave.
    using Computed = std::pair<bool, std::optional<V>>;

    /// The locks go by `K`'s own equality, whatever the comparer.
    explicit FConcurrentDict(const KeyComparer<K>& comparer = {}) : FConcurrentDict(1, 0, comparer) {}
    explicit FConcurrentDict(const std::vector<Pair>& pairs, const KeyComparer<K>& comparer = {})
        : FConcurrentDict(1, pairs, comparer) {}
    FConcurrentDict(int concurrencyLevel, const std::vector<Pair>& pairs, const KeyComparer<K>& comparer)
        : FConcurrentDict(concurrencyLevel, pairs.size(), comparer) {
        for (const auto& [key, value] : pairs) this->Store(key, value);
    }
    /// The concurrency level, the number of writers expected, is only a hint: each key has a lock of its own anyway.
    FConcurrentDict(int concurrencyLevel, std::size_t capacity, const KeyComparer<K>& comparer = {})
        : ConcurrentMap<K, V>(capacity, comparer) {
        if (concurrencyLevel < 1) throw std::invalid_argument("The concurrency level must be positive");
    }

    /// Stores `function(hasValue, value)`; none removes the key.
    template <class Function>
    std::optional<V> Compute(const K& key, Function function) {
        const Holding held(_lockMap.Lock(key));
        const std::optional<V> value = this->TryGetValue(key);
        return SetOrRemove(key, function(value.has_value(), value.value_or(V{})));
    }

    /// For a present key, stores `function(value)`; none removes the key. A handler, which returns nothing, only sees
    /// the value, and the result is whether it ran.
    template <class Function>
    auto ComputeIfPresent(const K& key, Function function) {
        const Holding held(_lockMap.Lock(key));
        const std::optional<V> value = this->TryGetValue(key);
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, const V&>>) {
            if (value) function(*value);
            return value.has_value();
        } else {
            return value ? Computed(true, SetOrRemove(key, function(*value))) : Computed();
        }
    }

    /// For a missing key, stores `function()` unless that is none. An action, which returns nothing, is only run, and
    /// the result is whether it ran.
    template <class Function>
    auto ComputeIfAbsent(const K& key, Function function) {
        const Holding held(_lockMap.Lock(key));
        const bool isAbsent = !this->ContainsKey(key);
        if constexpr (std::is_void_v<std::invoke_result_t<Function&>>) {
            if (isAbsent) function();
            return isAbsent;
        } else {
            if (!isAbsent) return Computed();
            std::optional<V> value = function();
            if (value && !IsNone(*value)) Set(key, *value);
            return Computed(true, std::move(value));
        }
    }

    V GetOrSet(const K& key, V orSet) {
        if (auto value = this->TryGetValue(key)) return *value;
        const Holding held(_lockMap.Lock(key));
        if (auto value = this->TryGetValue(key)) return *value;
        Set(key, orSet);
        return orSet;
    }

    V GetOrDefault(const K& key, V orDefault) const { return this->TryGetValue(key).value_or(std::move(orDefault)); }

    /// Stores the value only when the key is present, and says whether it was.
    bool Replace(const K& key, V value) {
        return this->ContainsKey(key) && ComputeIfPresent(key, [&](const V&) { Set(key, std::move(value)); });
    }

    void Set(const K& key, V value) {
        const Holding held(_lockMap.Lock(key));
        this->Store(key, std::move(value));
    }
    /// The same as `Set`: a present key is no error.
    void Add(const K& key, V value) { Set(key, std::move(value)); }

    /// `Get` and `Set` for callers that do not know the types. Any other type throws `std::bad_any_cast`.
    std::any GetObject(const std::any& key) const { return this->Get(std::any_cast<const K&>(key)); }
    void SetObject(const std::any& key, const std::any& value) {
        const K& typedKey = std::any_cast<const K&>(key);
        const Holding held(_lockMap.Lock(typedKey));
        Set(typedKey, std::any_cast<const V&>(value));
    }

    bool Contains(const Pair& pair) {
        const Holding held(_lockMap.Lock(pair.first));
        const std::optional<V> value = this->TryGetValue(pair.first);
        return value && *value == pair.second;
    }

    bool Remove(const K& key) {
        const Holding held(_lockMap.Lock(key));
        return this->Erase(key);
    }

    /// Waits for the running operations, and keeps new ones waiting meanwhile.
    void Clear() {
        const Holding held(_lockMap.LockAll());
        this->EraseAll();
    }

private:
    std::optional<V> SetOrRemove(const K& key, std::optional<V> value) {
        if (!value || IsNone(*value)) {
            Remove(key);
            return std::nullopt;
        }
        Set(key, *value);
        return value;
    }

    LockMap<K> _lockMap;
};

template <class K, class V>
using FConcurrentDictionary = FConcurrentDict<K, V>;

}  // namespace Zorbe
