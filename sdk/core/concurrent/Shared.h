#pragma once

#include <mutex>
#include <utility>

#include "sdk/core/concurrent/SpinLock.h"

namespace Zorbe {

/// A value that any thread may read and replace: `std::atomic` for types that it does not take.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : _value(std::move(value)) {}

    T Get() const {
        const std::scoped_lock lock(_lock);
        return _value;
    }
    void Set(T value) {
        const std::scoped_lock lock(_lock);
        std::swap(_value, value);
    }

private:
    mutable SpinLock _lock;
    T _value{};
};

}  // namespace Zorbe
