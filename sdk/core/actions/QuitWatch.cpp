#include "sdk/core/actions/QuitWatch.h"

#include <atomic>
#include <utility>

#include "engine/scene/Application.h"
#include "sdk/Namespace.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {
namespace {

struct Watch {
    std::atomic<bool> hasQuit = false;
    std::atomic<int> waiters = 0;
    /// Written on the main thread only.
    bool isStarted = false;
};

/// Counts the calling thread among the waiters while it exists.
class Waiter {
public:
    explicit Waiter(Watch& watch) : _watch(watch) { ++_watch.waiters; }
    ~Waiter() { --_watch.waiters; }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

private:
    Watch& _watch;
};

}  // namespace

void QuitWatch::Start() {
    Watch& watch = LaunchState<Watch>();
    if (std::exchange(watch.isStarted, true)) return;
    App().OnQuit().Add([&watch] {
        // A waiter that counted itself before this store sees it on its next look; one that counts itself after it
        // sees it at once. Both orders rest on the two atomics being sequentially consistent.
        watch.hasQuit = true;
        SpinUntil([&] { return watch.waiters == 0; });
    });
}

void QuitWatch::WaitFor(const std::function<bool()>& condition) {
    Watch& watch = LaunchState<Watch>();
    const Waiter waiter(watch);
    SpinUntil([&] {
        if (condition()) return true;
        if (watch.hasQuit) throw ZorbeSdkException("The application has quit");
        return false;
    });
}

}  // namespace Zorbe
