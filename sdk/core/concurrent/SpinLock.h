#pragma once

#include <atomic>
#include <thread>

namespace Zorbe {

/// The calling thread's id, unique among the threads that are running.
int CurrentThreadId();

/// Gives up the thread's time slice until the condition holds.
template <class Condition>
void SpinUntil(Condition condition) {
    while (!condition()) std::this_thread::yield();
}

/// A lock for a few instructions' work, for use with `std::scoped_lock`. It yields rather than sleeps.
class SpinLock {
public:
    void lock() {
        SpinUntil([this] { return !_isTaken.exchange(true, std::memory_order_acquire); });
    }
    void unlock() { _isTaken.store(false, std::memory_order_release); }

private:
    std::atomic<bool> _isTaken = false;
};

}  // namespace Zorbe
