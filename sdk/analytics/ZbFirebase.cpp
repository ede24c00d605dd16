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

struct State {
    std::function<void()> onInitCompleted;
    bool isReady = false;
    bool hasStartEnded = false;
};

/// The events that wait for the start. Each looks once a second whether it has ended.
class HeldEvents {
public:
    HeldEvents() {
        App().On(Phase::Input).Add([this] { ReleaseDue(); });
    }

    void Hold(std::string name, std::vector<Parameter> parameters) {
        _events.push_back({std::move(name), std::move(parameters), Time::RealNow()});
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

    void ReleaseDue() {
        for (auto event = _events.begin(); event != _events.end();) {
            const int waits = static_cast<int>((Time::RealNow() - event->heldAt) / kWaitSeconds);
            const bool looksNow = std::exchange(event->waits, waits) < waits;
            if (looksNow && (ZbFirebase::IsFirebaseInitSuccess() || waits >= kMaxWaits)) {
                ZbFirebase::LogEvent(event->name, event->parameters);
                event = _events.erase(event);
            } else {
                ++event;
            }
        }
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
    state.isReady = true;
    if (onInitCompleted) onInitCompleted();
    if (const auto hook = std::exchange(state.onInitCompleted, nullptr)) hook();
    ZbRemoteConfig::Init();
    ZbTrack::Init();
}

}  // namespace

void ZbFirebase::Init(std::function<void()> onInitCompleted) {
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
    if (IsFirebaseInitSuccess()) {
        LogEvent(name, adParameters);
    } else {
        LaunchState<HeldEvents>().Hold(std::move(name), std::move(adParameters));
    }
}

void ZbFirebase::SetUserProperty(std::string_view name, std::string_view property) {
    if (IsFirebaseReady()) Service<AnalyticsService>().SetUserProperty(name, property);
}

}  // namespace Zorbe
