#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace Game {

/// A list that is kept in ascending order of its items' `CompareTo`.
template <class T>
class PriorityList {
public:
    /// An item goes in front of its equals, except that it follows them when they end the list without also
    /// beginning it. The order of the bus's listeners relies on exactly this.
    void Add(T item) {
        const auto isBelowItem = [&](const T& other) { return item.CompareTo(other) > 0; };
        const bool goesLast = !data.empty() && isBelowItem(data.front()) && item.CompareTo(data.back()) >= 0;
        const auto place = goesLast ? data.end() : std::ranges::partition_point(data, isBelowItem);
        data.insert(place, std::move(item));
    }

    const T& operator[](int index) const { return data.at(index); }
    int Count() const { return static_cast<int>(data.size()); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    bool Contains(const T& item) const { return std::ranges::find(data, item) != data.end(); }
    bool Exists(const auto& predicate) const { return std::ranges::any_of(data, predicate); }
    /// The first match, or null.
    const T* Find(const auto& predicate) const { return FirstOf(data, predicate); }
    const T* FindLast(const auto& predicate) const { return FirstOf(std::views::reverse(data), predicate); }

    void RemoveAt(int index) { data.erase(data.begin() + (&data.at(index) - data.data())); }
    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(data, item);
        if (found == data.end()) return false;
        data.erase(found);
        return true;
    }
    int RemoveAll(const auto& predicate) { return static_cast<int>(std::erase_if(data, predicate)); }
    void Clear() { data.clear(); }

    PriorityList Copy() const { return *this; }
    std::string ToString() const {
        std::string text;
        for (const T& item : data) text += item.ToString();
        return text;
    }

private:
    static const T* FirstOf(const auto& items, const auto& predicate) {
        const auto found = std::ranges::find_if(items, predicate);
        return found == items.end() ? nullptr : &*found;
    }

    std::vector<T> data;
};

}  // namespace Game
