#include "sdk/core/actions/MainThreadAction.h"

#include "sdk/core/actions/QuitWatch.h"
#include "sdk/core/actions/ThreadService.h"

namespace Zorbe {

void MainThreadAction<>::Invoke() {
    if (ThreadService::MainThreadId() != CurrentThreadId()) {
        ThreadService::MainThreadActions().Enqueue({shared_from_this(), this});
        return;
    }
    try {
        ChainAction::Invoke();
    } catch (...) {
        ++_endedRuns;
        throw;
    }
    ++_endedRuns;
}

bool MainThreadAction<>::InvokeAndWait() {
    // One visit for the whole call, since the main thread's id and its queue are the launch's.
    const QuitWatch::Visit visit;
    // Without a watch no main thread is known, and there may be no launch left to ask.
    if (!visit.IsWatched()) return false;
    visit.CheckMayRead();
    if (!ThreadService::MainThreadId()) return false;

    // `Done` alone may still tell of an earlier run.
    const int endedBefore = _endedRuns;
    Invoke();
    // A run that ended before the quit began still counts.
    visit.WaitFor([&] { return _endedRuns != endedBefore; }, QuitWatch::Reading::OwnRecord);
    if (const auto exception = Exception()) std::rethrow_exception(exception);
    return true;
}

}  // namespace Zorbe
