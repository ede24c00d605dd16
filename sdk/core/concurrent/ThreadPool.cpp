#include "sdk/core/concurrent/ThreadPool.h"

namespace Zorbe {

void ThreadPool::Submit(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_isStopping) return;
    _waiting.push_back(std::move(work));
    if (_waiting.size() > _idleThreads && _threads.size() < kMaxThreads) _threads.emplace_back([this] { Work(); });
    _wake.notify_one();
}

void ThreadPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    _threads.clear();
    _waiting.clear();
}

void ThreadPool::Work() {
    while (true) {
        std::unique_lock lock(_mutex);
        ++_idleThreads;
        _wake.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        --_idleThreads;
        if (_isStopping) return;

        const std::function<void()> work = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        work();
    }
}

}  // namespace Zorbe
