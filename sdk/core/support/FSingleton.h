#pragma once

#include "engine/scene/Application.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// Base of a plain class that has one shared instance in each launch. Instances made directly are not that one.
template <class T>
class FSingleton {
public:
    /// Made on first use, from any thread.
    static T& Instance() { return LaunchState<T>(); }
};

}  // namespace Zorbe
