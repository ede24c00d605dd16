#include "sdk/core/actions/QuitWatch.h"

#include <atomic>

#include "engine/scene/Application.h"
#include "sdk/Namespace.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {
namespace {

/// For the whole process rather than in the launch's store: a thread may begin a visit, or still be leaving one, while
/// a launch is destroyed or the next begins, and what it reads must outlast every launch. Launches are numbered from 1.
struct Watch {
    /// The number of the last launch whose watch started.
    std::atomic<std::uint64_t> startedLaunch = 0;
    /// The number of the last launch whose quit has begun, among those whose watch started: visits that began in it
    /// or before it may read nothing of it.
    std::atomic<std::uint64_t> quitLaunch = 0;
    std::atomic<int> visitors = 0;
};

constinit Watch watch;

constexpr char kHasQuit[] = "The application has quit";

/// The launch whose quit the calling thread runs: its main thread, which may still read that launch's state while the
/// launch exists.
constinit thread_local std::uint64_t quittingLaunch = 0;

}  // namespace

void QuitWatch::Start() {
    const std::uint64_t launch = Application::LaunchCount();
    if (watch.startedLaunch == launch) return;
    App().OnQuitting().Add([launch] {
        quittingLaunch = launch;
        // A visitor counted before this store is waited for below. One counted after the spin below has seen none sees
        // the store when it next looks, before it reads anything of the launch. Both orders rest on the two atomics
        // being sequentially consistent.
        watch.quitLaunch = launch;
        SpinUntil([] { return watch.visitors == 0; });
    });
    // Only once the quit will wait for them may visits count on a main thread.
    watch.startedLaunch = launch;
}

QuitWatch::Visit::Visit() : _launch(Application::LaunchCount()) {
    if (HasQuit()) return;
    ++watch.visitors;
    _isCounted = true;
}

QuitWatch::Visit::~Visit() {
    if (_isCounted) --watch.visitors;
}

bool QuitWatch::Visit::IsWatched() const {
    return _launch != 0 && watch.startedLaunch == _launch;
}

bool QuitWatch::Visit::HasQuit() const {
    return watch.quitLaunch >= _launch;
}

bool QuitWatch::Visit::MayRead() const {
    // The quitting thread is the one that destroys the launch, so only it may ask whether the launch still exists.
    return !HasQuit() || (quittingLaunch == _launch && Application::Exists());
}

void QuitWatch::Visit::CheckMayRead() const {
    if (!MayRead()) throw ZorbeSdkException(kHasQuit);
}

void QuitWatch::Visit::WaitFor(const std::function<bool()>& condition, Reading reading) const {
    SpinUntil([&] {
        // Read before the look: once the quit has begun the main thread runs nothing more for other threads, so a look
        // after that is the last word.
        const bool hasQuit = HasQuit();
        if ((reading == Reading::OwnRecord || !hasQuit || MayRead()) && condition()) return true;
        if (hasQuit) throw ZorbeSdkException(kHasQuit);
        return false;
    });
}

void QuitWatch::WaitFor(const std::function<bool()>& condition) {
    Visit().WaitFor(condition, Reading::Launch);
}

}  // namespace Zorbe
