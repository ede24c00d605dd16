#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/scene/Application.h"
#include "sdk/mediation/AdTypes.h"

namespace Zorbe {

/// A launch-wide list of handlers, one for each `Self`. Any thread may add and remove them.
template <class Self, class... Args>
class EventHub {
public:
    using Handler = std::function<void(Args...)>;
    enum class HandlerId : int {};

    static HandlerId Register(Handler handler) {
        State& state = LaunchState<State>();
        const std::lock_guard lock(state.mutex);
        const HandlerId id{++state.lastId};
        state.OnEvent.emplace(id, std::move(handler));
        return id;
    }

    static void Unregister(HandlerId id) {
        State& state = LaunchState<State>();
        const std::lock_guard lock(state.mutex);
        state.OnEvent.erase(id);
    }

    /// Calls the handlers that are registered now, oldest first.
    static void Trigger(Args... args) {
        State& state = LaunchState<State>();
        std::unique_lock lock(state.mutex);
        const auto handlers = state.OnEvent;
        lock.unlock();
        for (const auto& [id, handler] : handlers) handler(args...);
    }

private:
    struct State {
        std::mutex mutex;
        std::map<HandlerId, Handler> OnEvent;
        int lastId = 0;
    };
};

/// An ad was clicked.
struct EventAdsClick : EventHub<EventAdsClick, eAdsType> {};
/// An impression was paid for.
struct EventAdsImpressionSuccess : EventHub<EventAdsImpressionSuccess, eAdsType> {};
/// The ad service was told to show a full-screen ad.
struct EventAdsShow : EventHub<EventAdsShow, eAdsType> {};
/// A rewarded ad granted its reward.
struct EventRewardClaim : EventHub<EventRewardClaim> {};

}  // namespace Zorbe
