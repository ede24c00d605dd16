#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace Engine {

/// A list of callbacks, called in the order in which they were added. A callback may change the list or destroy it:
/// the call in progress goes on with the list as it was. An exception passes through to the caller.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    /// For a callback that needs nothing which could go before the signal does.
    void Add(Callback callback) { Append({nullptr, std::move(callback)}); }
    /// The callback ends when its owner is destroyed.
    void Add(const Tracked* owner, Callback callback) { Append({owner, std::move(callback)}); }
    /// Replaces all callbacks by this one.
    void Set(const Tracked* owner, Callback callback) {
        Clear();
        Add(owner, std::move(callback));
    }

    /// Removes every callback of this owner.
    void Remove(const Tracked* owner) { _slots = SlotsWithout(owner); }
    void Clear() { _slots.reset(); }
    bool IsEmpty() const { return !_slots || _slots->empty(); }

    void operator()(Args... args) const {
        Each([](const auto& call) { call(); }, args...);
    }

    /// Calls each callback through `guard`, which is handed the call and may stop what it throws: then a callback that
    /// fails keeps none of the later ones from running.
    template <class Guard>
    void Each(Guard&& guard, Args... args) const {
        const auto slots = _slots;
        if (!slots) return;
        for (const Slot& slot : *slots) {
            if (!slot.owner.IsExpired()) guard([&] { slot.callback(args...); });
        }
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        Callback callback;
    };

    std::shared_ptr<std::vector<Slot>> SlotsWithout(const Tracked* owner) const {
        auto slots = std::make_shared<std::vector<Slot>>();
        if (!_slots) return slots;
        for (const Slot& slot : *_slots) {
            if (!slot.owner.IsExpired() && (!owner || slot.owner.Get() != owner)) slots->push_back(slot);
        }
        return slots;
    }

    void Append(Slot slot) {
        if (!slot.callback) return;
        auto slots = SlotsWithout(nullptr);
        slots->push_back(std::move(slot));
        _slots = std::move(slots);
    }

    std::shared_ptr<const std::vector<Slot>> _slots;
};

}  // namespace Engine
