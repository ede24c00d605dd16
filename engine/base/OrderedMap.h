/*
 * Keeps key and value pairs in one vector, so iterating gives them in insertion order and a lookup
 * scans from the front. Insertion goes through `try_emplace`, which appends only after `find` has
 * missed; this keeps keys unique. The iterators expose the key as mutable, so callers must leave
 * it alone to preserve that.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its entries in the order in which they were added. It is used like `std::map`, but lookups
/// are linear, and adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // Assigning through `operator[]` lets a repeated key overwrite the value but keep its
        // first place: {a,1}, {b,2}, {a,3} gives a=3, then b=2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const auto& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const auto& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const auto& key) const { return find(key) != end(); }

    Value& at(const auto& key) { return ValueAt(*this, key); }
    const Value& at(const auto& key) const { return ValueAt(*this, key); }

    /// Adds the entry at the end unless the key is present.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // For a present key the arguments go unused and the stored value stays.
        if (const auto found = find(key); found != end()) return {found, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }
    // A missing key gets a value built from no arguments, so a new int entry starts at 0.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        // The later entries move down one place, so the order of the rest holds.
        _entries.erase(found);
        return 1;
    }
    template <class Predicate>
    friend std::size_t erase_if(OrderedMap& map, Predicate predicate) {
        return std::erase_if(map._entries, predicate);
    }

    // Order counts: the same entries added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    // Taking the map as `auto&` lets one body serve both `at` overloads; a const map yields a
    // const value.
    static auto& ValueAt(auto& map, const auto& key) {
        const auto found = map.find(key);
        if (found == map.end()) throw std::out_of_range("The key is not in the map");
        return found->second;
    }

    std::vector<value_type> _entries;
};

}  // namespace Engine
