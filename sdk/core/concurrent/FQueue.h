#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {

/// A first-in-first-out queue that any thread may use.
template <class T>
class FQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(_lock);
        _items.push_back(std::move(item));
    }

    template <class Collection = std::initializer_list<T>>
    void EnqueueAll(const Collection& collection) {
        for (const T& item : collection) Enqueue(item);
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(_lock);
        if (_items.empty()) return std::nullopt;
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    /// Takes all items and returns them, oldest first.
    std::vector<T> Clear() {
        std::vector<T> items;
        while (auto item = TryDequeue()) items.push_back(std::move(*item));
        return items;
    }

    /// Takes out the first equal item, if there is one; the others keep their order.
    void Remove(const T& item) {
        const std::scoped_lock lock(_lock);
        if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
    }

    std::size_t Count() const {
        const std::scoped_lock lock(_lock);
        return _items.size();
    }

    /// The items at one moment, oldest first.
    std::vector<T> Snapshot() const {
        const std::scoped_lock lock(_lock);
        return {_items.begin(), _items.end()};
    }

private:
    mutable SpinLock _lock;
    std::deque<T> _items;
};

/// A queue that keeps only its newest items. Mind that there is room for `maxSize` + 1 of them.
/// Items that come in through `FQueue` are not limited.
template <class T>
class FLimitQueue : public FQueue<T> {
public:
    explicit FLimitQueue(int maxSize) : _maxSize(maxSize) {}

    void Enqueue(T item) {
        if (std::cmp_greater(this->Count(), _maxSize)) this->TryDequeue();
        FQueue<T>::Enqueue(std::move(item));
    }

private:
    int _maxSize;
};

}  // namespace Zorbe
