#include "sdk/core/actions/MainThreadAction.h"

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
    if (!ThreadService::MainThreadId()) return false;

    // `Done` alone may still tell of an earlier run.
    const int endedBefore = _endedRuns;
    Invoke();
    WaitFor([&] { return _endedRuns != endedBefore; });
    if (const auto exception = Exception()) std::rethrow_exception(exception);
    return true;
}

}  // namespace Zorbe
