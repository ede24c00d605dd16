#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "sdk/core/actions/IAction.h"
#include "sdk/core/concurrent/FQueue.h"

namespace Zorbe {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Base of all actions, and keeper of their queue. Make actions with `std::make_shared`: the queue and the wrappers
/// share them with whoever built them.
class _Action : public virtual IAction, public std::enable_shared_from_this<_Action> {
public:
    static FQueue<std::shared_ptr<_Action>>& ActionQueue();

    /// Starts the dispatcher, which looks at one queued action in each frame of the hub. Call it once, on the main
    /// thread; each further call adds a dispatcher.
    static void InitFAction();

    void Schedule() final { ActionQueue().Enqueue(shared_from_this()); }
    void Cancel() override { ActionQueue().Remove(weak_from_this().lock()); }

protected:
    /// Yields the thread until the condition, which may read the launch's state, holds. Throws `ZorbeSdkException`
    /// once the application has begun to quit, unless the condition already holds on the main thread, since the main
    /// thread then runs nothing more that the wait could be for (see `QuitWatch`).
    static void WaitFor(const std::function<bool()>& condition);
};

}  // namespace Zorbe
