#include "sdk/core/hub/BaseGameObj.h"

#include "sdk/LastingHost.h"
#include "sdk/core/hub/FGenerics.h"
#include "sdk/core/support/Quietly.h"

namespace Zorbe {
namespace {

struct HubState {
    std::atomic<bool> applicationRunning = false;
};

}  // namespace

BaseGameObj& BaseGameObj::Instance() {
    return LastingHost<BaseGameObj>("Zorbe");
}

bool BaseGameObj::ApplicationRunning() {
    return LaunchState<HubState>().applicationRunning;
}

HubEvents& BaseGameObj::Events() {
    return LaunchState<HubEvents>();
}

Component& BaseGameObj::AddIfNotExist(const ComponentType& type) {
    Component* component = type.find(Object());
    return component ? *component : type.add(Object());
}

void BaseGameObj::OnCreate() {
    LaunchState<HubState>().applicationRunning = true;
    _pioneerServices = FGenerics::GetInstances<IPioneerService>();
    _terminalServices = FGenerics::GetInstances<ITerminalService>();
}

void BaseGameObj::OnUpdate() {
    Quietly(Events().OnUpdate);
}

void BaseGameObj::OnApplicationQuit() {
    LaunchState<HubState>().applicationRunning = false;
    Stop();
}

void BaseGameObj::Stop() {
    if (std::exchange(_gameStop, true)) return;
    Quietly(Events().OnGameStop);
    for (const auto& service : _terminalServices) Quietly([&] { service->OnPostStop(); });
}

void BaseGameObj::Continue() {
    if (!std::exchange(_gameStop, false)) return;
    for (const auto& service : _pioneerServices) Quietly([&] { service->OnPreContinue(); });
    Quietly(Events().OnGameContinue);
}

}  // namespace Zorbe
