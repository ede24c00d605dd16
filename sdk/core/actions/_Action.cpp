#include "sdk/core/actions/_Action.h"

#include "engine/scene/Application.h"
#include "sdk/core/actions/HttpRequest.h"
#include "sdk/core/actions/QuitWatch.h"
#include "sdk/core/concurrent/ThreadPool.h"
#include "sdk/core/hub/BaseGameObj.h"
#include "sdk/core/support/Quietly.h"

namespace Zorbe {
namespace {

void DispatchOne() {
    const auto action = _Action::ActionQueue().TryDequeue().value_or(nullptr);
    if (!action) return;
    if (action->CanInvoke()) {
        // A failure is on the action, for its owner to read.
        LaunchState<ThreadPool>().Submit([action] { Quietly([&] { action->Invoke(); }); });
    } else {
        action->Schedule();
    }
}

}  // namespace

FQueue<std::shared_ptr<_Action>>& _Action::ActionQueue() {
    return LaunchState<FQueue<std::shared_ptr<_Action>>>();
}

void _Action::InitFAction() {
    // The pool can join its threads only once their waits have ended.
    QuitWatch::Start();
    BaseGameObj::Events().OnUpdate.Add(DispatchOne);
    App().OnQuit().Add([] {
        HttpRequest::HttpClient().Abort();
        LaunchState<ThreadPool>().Stop();
    });
}

void _Action::WaitFor(const std::function<bool()>& condition) {
    QuitWatch::WaitFor(condition);
}

}  // namespace Zorbe
