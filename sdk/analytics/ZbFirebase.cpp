/*
 * Starts the analytics service once a launch and passes events and user properties on to it.
 * `Init` asks for a check of the dependencies, and `OnDependencyResult` records the outcome, runs
 * the waiting handlers and starts the remote configuration and the tracking. Events sent with
 * `LogEventAsync` go through a queue that empties once the start has ended. The flags and the
 * queue live in the launch's state, which the static methods share.
 */
#include "sdk/analytics/ZbFirebase.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "sdk/analytics/ZbRemoteConfig.h"
#include "sdk/tracking/ZbTrack.h"

namespace Zorbe {
namespace {

using Services::AnalyticsService;
using Services::DependencyStatus;

// `hasStartEnded` without `isReady` means that the start has failed. Held events are then let go,
// and `LogEvent` drops them.
struct State {
    std::function<void()> onInitCompleted;
    bool isStarted = false;
    bool isReady = false;
    bool hasStartEnded = false;
};

/// The events that wait for the start, oldest first. Each looks once a second whether it has ended.
class HeldEvents {
public:
    // The handler keeps a bare `this`, so the object must stay at its address for as long as the
    // phase can call it.
    HeldEvents() {
        App().On(Phase::Input).Add([this] { ReleaseDue(); });
    }

    void Hold(std::string name, std::vector<Parameter> parameters) {
        _events.push_back({std::move(name), std::move(parameters), Time::RealNow()});
    }

    void ReleaseAll() {
        // The list is emptied before the first event is sent, so the loop runs over a list that
        // nobody else can change.
        for (const Event& event : std::exchange(_events, {})) ZbFirebase::LogEvent(event.name, event.parameters);
    }

private:
    static constexpr int kMaxWaits = 10;
    static constexpr double kWaitSeconds = 1;

    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        double heldAt;
        int waits = 0;
    };

    // An event held at 5.0 has waited 1 whole second at 6.2. When that count rises for any event
    // and the start has ended, all are released. The tenth look still comes before the event is
    // erased.
    void ReleaseDue() {
        bool isAnyLooking = false;
        for (Event& event : _events) {
            const int waits = static_cast<int>((Time::RealNow() - event.heldAt) / kWaitSeconds);
            // Compares the old count with the new one and stores the new. `|=` does not
            // short-circuit, so every event's count is kept up to date.
            isAnyLooking |= std::exchange(event.waits, waits) < waits;
        }
        if (isAnyLooking && ZbFirebase::IsFirebaseInitSuccess()) ReleaseAll();
        std::erase_if(_events, [](const Event& event) { return event.waits >= kMaxWaits; });
    }

    std::vector<Event> _events;
};

void OnDependencyResult(DependencyStatus status, const std::function<void()>& onInitCompleted) {
    State& state = LaunchState<State>();
    state.hasStartEnded = true;
    if (status != DependencyStatus::Available) {
        Log::Error("The analytics service could not start: its dependencies are {}", EnumName(status));
        return;
    }
    // Set before the handlers run, so that events which they log are not dropped.
    state.isReady = true;
    if (onInitCompleted) onInitCompleted();
    // The hook is taken out before it runs, so it runs once, and a new hook set from inside it is
    // kept.
    if (const auto hook = std::exchange(state.onInitCompleted, nullptr)) hook();
    ZbRemoteConfig::Init();
    ZbTrack::Init();
}

}  // namespace

void ZbFirebase::Init(std::function<void()> onInitCompleted) {
    // The service starts once in a launch: a second start would check it and fetch the remote values again.
    if (std::exchange(LaunchState<State>().isStarted, true)) return;
    Service<AnalyticsService>().CheckAndFixDependencies(
        [onInitCompleted](DependencyStatus status) { OnDependencyResult(status, onInitCompleted); });
}

bool ZbFirebase::IsFirebaseReady() {
    return LaunchState<State>().isReady;
}

bool ZbFirebase::IsFirebaseInitSuccess() {
    return LaunchState<State>().hasStartEnded;
}

std::function<void()>& ZbFirebase::onFirebaseInitCompleted() {
    return LaunchState<State>().onInitCompleted;
}

void ZbFirebase::LogEvent(std::string_view name, std::span<const Parameter> adParameters) {
    if (!IsFirebaseReady()) return;
    try {
        Service<AnalyticsService>().LogEvent(name, adParameters);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void ZbFirebase::LogEventAsync(std::string name, std::vector<Parameter> adParameters) {
    HeldEvents& held = LaunchState<HeldEvents>();
    held.Hold(std::move(name), std::move(adParameters));
    // Earlier events that have yet to notice go first, so that the order holds.
    if (IsFirebaseInitSuccess()) held.ReleaseAll();
}

void ZbFirebase::SetUserProperty(std::string_view name, std::string_view property) {
    if (IsFirebaseReady()) Service<AnalyticsService>().SetUserProperty(name, property);
}

}  // namespace Zorbe
