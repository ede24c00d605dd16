#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/core/concurrent/Shared.h"

namespace Zorbe {

/// Names a handler of an `Event`, for removing it.
enum class HandlerId : std::uint64_t { None };

/// A list of handlers that any thread may add to, remove from and raise. They run on the raising thread, oldest first,
/// as the list stood at that moment; an exception stops the rest and reaches the raiser.
template <class... Args>
class Event {
public:
    HandlerId Add(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(_changing);
        auto entries = std::make_shared<Entries>(*_entries.Get());
        entries->push_back({HandlerId{++_lastId}, std::move(handler)});
        _entries.Set(entries);
        return entries->back().id;
    }

    void Remove(HandlerId id) {
        const std::scoped_lock lock(_changing);
        auto entries = std::make_shared<Entries>(*_entries.Get());
        std::erase_if(*entries, [id](const Entry& entry) { return entry.id == id; });
        _entries.Set(entries);
    }

    void operator()(Args... args) const {
        const auto entries = _entries.Get();
        for (const Entry& entry : *entries) entry.handler(args...);
    }

private:
    struct Entry {
        HandlerId id;
        std::function<void(Args...)> handler;
    };
    using Entries = std::vector<Entry>;

    std::mutex _changing;
    std::uint64_t _lastId = 0;
    Shared<std::shared_ptr<const Entries>> _entries{std::make_shared<const Entries>()};
};

}  // namespace Zorbe
