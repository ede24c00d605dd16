#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {

/// Decides which keys of a map are the same. Equal keys must hash alike.
template <class K>
struct KeyComparer {
    std::function<std::size_t(const K&)> hash = std::hash<K>();
    std::function<bool(const K&, const K&)> equal = std::equal_to<K>();
};

/// A hash map each of whose operations is atomic. Values go in and out as copies.
template <class K, class V>
class ConcurrentMap {
public:
    using Pair = std::pair<K, V>;

    bool ContainsKey(const K& key) const {
        const std::scoped_lock lock(_lock);
        return _entries.contains(key);
    }
    std::optional<V> TryGetValue(const K& key) const {
        const std::scoped_lock lock(_lock);
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
    }
    /// Throws `std::out_of_range` for a missing key.
    V Get(const K& key) const {
        const std::scoped_lock lock(_lock);
        return _entries.at(key);
    }
    std::size_t Count() const {
        const std::scoped_lock lock(_lock);
        return _entries.size();
    }
    /// The entries at one moment, in no particular order.
    std::vector<Pair> Snapshot() const {
        const std::scoped_lock lock(_lock);
        return {_entries.begin(), _entries.end()};
    }

protected:
    ConcurrentMap(std::size_t capacity, const KeyComparer<K>& comparer)
        : _entries(capacity, comparer.hash, comparer.equal) {}
    ~ConcurrentMap() = default;

    void Store(const K& key, V value) {
        const std::scoped_lock lock(_lock);
        _entries.insert_or_assign(key, std::move(value));
    }
    bool Erase(const K& key) {
        const std::scoped_lock lock(_lock);
        return _entries.erase(key) > 0;
    }
    void EraseAll() {
        const std::scoped_lock lock(_lock);
        _entries.clear();
    }

private:
    mutable SpinLock _lock;
    std::unordered_map<K, V, decltype(KeyComparer<K>::hash), decltype(KeyComparer<K>::equal)> _entries;
};

}  // namespace Zorbe
