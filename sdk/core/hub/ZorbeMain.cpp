#include "sdk/core/hub/ZorbeMain.h"

#include "engine/scene/Application.h"
#include "sdk/core/hub/FGenerics.h"

namespace Zorbe {
namespace {

struct Bootstrap {
    std::atomic<ExecState> state = ExecState::NotStarted;
    Event<> onComplete;
};

}  // namespace

void ZorbeMain::StartInit() {
    if (ExecStates::CanStart(InitState())) BaseGameObj::Instance().StartRoutine(InitIEnumerator());
}

ExecState ZorbeMain::InitState() {
    return LaunchState<Bootstrap>().state;
}

Event<>& ZorbeMain::OnInitComplete() {
    return LaunchState<Bootstrap>().onComplete;
}

Routine ZorbeMain::InitIEnumerator() {
    Bootstrap& bootstrap = LaunchState<Bootstrap>();
    bootstrap.state = ExecState::Processing;
    const auto services = FGenerics::GetInstances<IZorbeInit>();
    for (const auto& service : services) co_await service->Init();
    bootstrap.state = ExecState::Succeed;
    bootstrap.onComplete();
}

}  // namespace Zorbe
