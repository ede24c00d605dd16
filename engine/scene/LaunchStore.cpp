/*
 * Makes launch state under a lock and destroys it newest first.
 */
#include "engine/scene/LaunchStore.h"

#include <stdexcept>

namespace Engine {

void LaunchStore::Clear() {
    while (true) {
        std::unique_lock lock(_mutex);
        // Checked anew each round, since a destructor may have made another entry.
        if (_entries.empty()) return;
        Entry entry = std::move(_entries.back());
        _entries.pop_back();
        // Unlocked, because a destructor may join a thread that is asking for something here.
        lock.unlock();
        entry.object.reset();
        _slots[entry.index] = nullptr;
    }
}

std::size_t LaunchStore::NewIndex() {
    static std::atomic<std::size_t> count = 0;
    const std::size_t index = count++;
    if (index >= kCapacity) throw std::length_error("Too many kinds of launch state");
    return index;
}

void* LaunchStore::Make(std::size_t index, std::shared_ptr<void> (*make)()) {
    const std::scoped_lock lock(_mutex);
    // Another thread may have made it before this one got the lock.
    if (void* object = _slots[index]) return object;
    // A constructor may ask for other state, which is then listed earlier and destroyed later.
    auto object = make();
    _slots[index] = object.get();
    return _entries.emplace_back(Entry{index, std::move(object)}).object.get();
}

}  // namespace Engine
