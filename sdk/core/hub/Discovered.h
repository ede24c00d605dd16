#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// An instance that `FGenerics` made, seen as the interface `T`. It owns a plain object. A component belongs to the hub
/// object, and using one that has been destroyed throws.
template <class T>
class Discovered {
public:
    explicit Discovered(std::shared_ptr<T> object) : _object(std::move(object)) {}
    explicit Discovered(Component& component) : _component(&component) {}

    T& operator*() const { return _object ? *_object : dynamic_cast<T&>(*_component); }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<T> _object;
    Handle<Component> _component;
};

}  // namespace Zorbe
