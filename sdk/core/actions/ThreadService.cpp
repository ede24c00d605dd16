/*
 * Keeps the main thread's id and a queue of actions in the launch's state: MainThreadAction fills
 * the queue from other threads, and the hub's update event empties it.
 */
#include "sdk/core/actions/ThreadService.h"

#include "engine/scene/Application.h"
#include "sdk/core/actions/QuitWatch.h"
#include "sdk/core/hub/BaseGameObj.h"

namespace Zorbe {
namespace {

struct MainThread {
    Shared<std::optional<int>> id;
    FQueue<std::shared_ptr<MainThreadAction<>>> actions;
};

}  // namespace

void ThreadService::Init() {
    // Comes before the id is published, since a thread that sees the id may begin to wait.
    QuitWatch::Start();
    LaunchState<MainThread>().id.Set(CurrentThreadId());
    BaseGameObj::Events().OnUpdate.Add([] {
        // Invoke finds itself on the main thread here, so it runs the action instead of queueing
        // it again.
        if (const auto action = MainThreadActions().TryDequeue()) (*action)->Invoke();
    });
}

std::optional<int> ThreadService::MainThreadId() {
    return LaunchState<MainThread>().id.Get();
}

FQueue<std::shared_ptr<MainThreadAction<>>>& ThreadService::MainThreadActions() {
    return LaunchState<MainThread>().actions;
}

void ThreadService::OnPreContinue() {
    // A known main thread lets other threads wait for it.
    QuitWatch::Start();
    LaunchState<MainThread>().id.Set(CurrentThreadId());
}

}  // namespace Zorbe
