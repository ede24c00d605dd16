#pragma once

#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Game {

/// Finds the items of a list by a field of theirs. It indexes the list when it is first asked, and again if the list's
/// length has changed; two items with the same key throw `std::invalid_argument`.
template <class Key>
class LookupCache {
public:
    /// Null when no item has the key.
    template <class Item>
    const Item* Find(const std::vector<Item>& items, Key Item::*field, Key key) const {
        if (_indices.size() != items.size()) Fill(items, field);
        const auto found = _indices.find(key);
        return found == _indices.end() ? nullptr : &items[found->second];
    }

private:
    template <class Item>
    void Fill(const std::vector<Item>& items, Key Item::*field) const {
        _indices.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!_indices.emplace(items[i].*field, i).second) throw std::invalid_argument("Two entries share a key");
        }
    }

    mutable std::unordered_map<Key, std::size_t> _indices;
};

/// The item at an index that wraps around the list, in both directions. Throws `std::out_of_range` for an empty list.
template <class Item>
const Item& WrappedAt(const std::vector<Item>& items, std::int64_t index) {
    if (items.empty()) throw std::out_of_range("The list is empty");
    const std::int64_t count = std::ssize(items);
    return items[(index % count + count) % count];
}

}  // namespace Game
