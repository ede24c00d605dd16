#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/core/events/EventHandler.h"
#include "game/core/events/PriorityList.h"

namespace Game {

/// Calls the listeners of a key at once, in ascending order of priority. A listener ends when its object is destroyed.
/// The comparer's `Equals` and `GetHashCode` tell keys apart. Main thread only.
template <class Key, class Data, class Comparer>
class PriorityEventDispatcher {
public:
    using Handler = EventHandler<Key, Data>;

    struct Listener {
        int priority;
        Handler handler;

        int CompareTo(const Listener& other) const { return priority - other.priority; }
        bool operator==(const Listener& other) const { return handler == other.handler; }
        std::string ToString() const { return fmt::format("[Listener: Priority={}]", priority); }
    };

    /// A handler that already listens to the key is refused with a warning.
    void AddListener(Key key, const Handler& handler, int priority = 0) {
        Listeners& listeners = Edit(key);
        Listener listener{priority, handler};
        if (listeners.Contains(listener)) {
            Log::Warning("PriorityEventDispatcher::AddListener : ({}, {}) already added", EnumName(key),
                         handler.ToString());
            return;
        }
        listeners.Add(std::move(listener));
    }
    template <class Owner, class Class, class Function>
    void AddListener(Key key, Owner* owner, Function Class::*method, int priority = 0) {
        AddListener(key, Handler(owner, method), priority);
    }

    void RemoveListener(Key key, const Handler& handler) {
        if (!nameToEvent.contains(key)) return;
        Edit(key).RemoveAll([&](const Listener& listener) { return listener.handler == handler; });
    }
    template <class Owner, class Class, class Function>
    void RemoveListener(Key key, Owner* owner, Function Class::*method) {
        RemoveListener(key, Handler(owner, method));
    }

    /// Ends all that the object listens to.
    void RemoveListenersOf(const Tracked* owner) {
        const auto isOwn = [owner](const Listener& listener) { return listener.handler.BelongsTo(owner); };
        for (const auto& [key, listeners] : nameToEvent) {
            if (listeners->Exists(isOwn)) Edit(key).RemoveAll(isOwn);
        }
    }

    void RemoveAllListeners() { nameToEvent.clear(); }

    /// Calls those that listen now: changes made meanwhile count from the next dispatch. An exception skips the
    /// remaining listeners and reaches the caller.
    void Dispatch(Key key, const Data& data) const {
        if (_isPaused) return;
        const auto found = nameToEvent.find(key);
        if (found == nameToEvent.end()) return;
        const std::shared_ptr<const Listeners> listeners = found->second;
        for (const Listener& listener : *listeners) listener.handler(key, data);
    }

    /// While it is paused, events are dropped.
    bool Paused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

private:
    using Listeners = PriorityList<Listener>;

    struct KeyRules : Comparer {
        std::size_t operator()(Key key) const { return Comparer::GetHashCode(key); }
        bool operator()(Key a, Key b) const { return Comparer::Equals(a, b); }
    };

    /// The key's living listeners, to be changed. The list is only copied when a dispatch is walking it.
    Listeners& Edit(Key key) {
        std::shared_ptr<Listeners>& listeners = nameToEvent[key];
        if (!listeners) listeners = std::make_shared<Listeners>();
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(listeners->Copy());
        listeners->RemoveAll([](const Listener& listener) { return listener.handler.IsExpired(); });
        return *listeners;
    }

    std::unordered_map<Key, std::shared_ptr<Listeners>, KeyRules, KeyRules> nameToEvent;
    bool _isPaused = false;
};

}  // namespace Game
