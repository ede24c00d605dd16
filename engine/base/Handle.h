#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Engine {

/// Base of everything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object: handles stay with the one that they were made for.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// A flag that outlives this object and turns false when it goes.
    const std::shared_ptr<bool>& AliveFlag() const {
        if (!_alive) _alive = std::make_shared<bool>(true);
        return _alive;
    }

protected:
    ~Tracked() {
        if (_alive) *_alive = false;
    }

private:
    mutable std::shared_ptr<bool> _alive;
};

/// A weak reference: it reads as null once its target is destroyed, and using it then throws instead of dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    Handle(Pointer target) : _target(target), _alive(target ? target->AliveFlag() : nullptr) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when it was given a target and that target is gone.
    bool IsExpired() const { return _alive && !*_alive; }

    T* operator->() const {
        if (T* target = Get()) return target;
        throw std::logic_error("Use of an object that is missing or was destroyed");
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Engine
