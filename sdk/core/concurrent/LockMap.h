#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {

template <class T>
class LockMap;

/// A thread's claim on a key. Only its owner thread may dispose it, once for each time that it took the key.
template <class T>
class LockKey {
public:
    LockKey(LockMap<T>& lockMap, T key) : _lockMap(lockMap), _key(std::move(key)) {}

    /// How often the owner holds the key.
    int CodeDepth() const { return _codeDepth; }

    /// Releases one hold; the last one frees the key.
    void Dispose() {
        if (_codeDepth-- == 1) _lockMap.Unlock(_key);
    }

private:
    friend class LockMap<T>;

    bool IsOwnedByThisThread() const { return _threadId == CurrentThreadId(); }
    bool TryLock() {
        if (!IsOwnedByThisThread()) return false;
        ++_codeDepth;
        return true;
    }

    LockMap<T>& _lockMap;
    const T _key;
    const int _threadId = CurrentThreadId();
    int _codeDepth = 0;
};

/// The holder of a whole map's lock.
template <class T>
class LockAllKey {
public:
    explicit LockAllKey(LockMap<T>& lockMap) : _lockMap(&lockMap) {}

    /// Opens the map again. A second call does nothing, as it may be another thread's turn by then.
    void Dispose() {
        if (LockMap<T>* lockMap = _lockMap.exchange(nullptr)) lockMap->UnlockAll();
    }

private:
    std::atomic<LockMap<T>*> _lockMap;
};

/// Disposes a lock's holder at the end of the scope: `const Holding held(locks.Lock(key));`
template <class Holder>
class Holding {
public:
    explicit Holding(std::shared_ptr<Holder> holder) : _holder(std::move(holder)) {}
    ~Holding() { _holder->Dispose(); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    std::shared_ptr<Holder> _holder;
};

/// A re-entrant lock for each key, which exists only while it is held, and one lock over all of them. Waiting spins,
/// without limit and without fairness, so critical sections should be short.
template <class T>
class LockMap {
public:
    /// One attempt. When another thread has the key, `lockKey` is that thread's holder and must not be disposed; when
    /// the whole map is locked it is null.
    bool TryLock(const T& key, std::shared_ptr<LockKey<T>>& lockKey) {
        // Testing the flag under the table's lock leaves no gap in which `LockAll` could miss a new holder.
        const std::scoped_lock lock(_tableLock);
        // `LockAll` is waiting for the threads that hold keys, so they must be able to finish.
        if (_lockAll && !ThisThreadHoldsAKey()) {
            lockKey = nullptr;
            return false;
        }
        auto entry = _dictionary.find(key);
        if (entry == _dictionary.end())
            entry = _dictionary.emplace(key, std::make_shared<LockKey<T>>(*this, key)).first;
        lockKey = entry->second;
        return lockKey->TryLock();
    }

    [[nodiscard]] std::shared_ptr<LockKey<T>> Lock(const T& key) {
        std::shared_ptr<LockKey<T>> lockKey;
        SpinUntil([&] { return TryLock(key, lockKey); });
        return lockKey;
    }

    /// Waits for its turn, and then until no key is held. The calling thread must not hold one.
    [[nodiscard]] std::shared_ptr<LockAllKey<T>> LockAll() {
        auto holder = std::make_shared<LockAllKey<T>>(*this);
        SpinUntil([this] { return !_lockAll.exchange(true); });
        SpinUntil([this] {
            const std::scoped_lock lock(_tableLock);
            return _dictionary.empty();
        });
        return holder;
    }

private:
    friend class LockKey<T>;
    friend class LockAllKey<T>;

    bool ThisThreadHoldsAKey() const {
        return std::ranges::any_of(_dictionary, [](const auto& entry) { return entry.second->IsOwnedByThisThread(); });
    }
    void Unlock(const T& key) {
        const std::scoped_lock lock(_tableLock);
        _dictionary.erase(_dictionary.find(key));
    }
    void UnlockAll() { _lockAll = false; }

    SpinLock _tableLock;
    std::unordered_map<T, std::shared_ptr<LockKey<T>>> _dictionary;
    std::atomic<bool> _lockAll = false;
};

}  // namespace Zorbe
