#include "sdk/core/actions/QuitWatch.h"

#include <atomic>
#include <cstdint>

#include "engine/scene/Application.h"
#include "sdk/Namespace.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {
namespace {

/// For the whole process rather than in the launch's store: a thread may enter a wait, or still be leaving one, while
/// a launch is destroyed or the next begins, and what it reads must outlast every launch.
struct Watch {
    /// The number of the last launch whose quit has begun, among those whose watch started: waits that began in it or
    /// before it are over.
    std::atomic<std::uint64_t> quitLaunch = 0;
    std::atomic<int> waiters = 0;
    /// The number of the last launch whose watch started. Main thread only.
    std::uint64_t startedLaunch = 0;
};

constinit Watch watch;

/// Counts the calling thread among the waiters while it exists.
class Waiter {
public:
    Waiter() { ++watch.waiters; }
    ~Waiter() { --watch.waiters; }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
};

}  // namespace

void QuitWatch::Start() {
    const std::uint64_t launch = Application::LaunchCount();
    if (watch.startedLaunch == launch) return;
    watch.startedLaunch = launch;
    App().OnQuitting().Add([launch] {
        // A waiter that counted itself before this store sees it on its next look; one that counts itself after the
        // spin below has seen no waiters sees it on its first look, before its condition. Both orders rest on the two
        // atomics being sequentially consistent.
        watch.quitLaunch = launch;
        SpinUntil([] { return watch.waiters == 0; });
    });
}

void QuitWatch::WaitFor(const std::function<bool()>& condition) {
    const Waiter waiter;
    const std::uint64_t launch = Application::LaunchCount();
    SpinUntil([&] {
        if (watch.quitLaunch >= launch) throw ZorbeSdkException("The application has quit");
        return condition();
    });
}

}  // namespace Zorbe
