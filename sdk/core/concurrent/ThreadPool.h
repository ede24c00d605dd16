#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Zorbe {

/// Runs work on other threads. Work may block, so a new thread is started whenever none is idle, up to a limit.
class ThreadPool {
public:
    ~ThreadPool() { Stop(); }

    /// The work must not throw. After `Stop` it is dropped.
    void Submit(std::function<void()> work);
    /// Drops the work that has not begun and waits for the rest.
    void Stop();

private:
    static constexpr std::size_t kMaxThreads = 32;

    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::jthread> _threads;
    std::size_t _idleThreads = 0;
    std::atomic<bool> _isStopping = false;
};

}  // namespace Zorbe
