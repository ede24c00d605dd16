#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Application.h"
#include "game/core/Prelude.h"

namespace Game {

/// Where the launch remembers its one T, for a class's `Instance()`. It reads as null once that T is destroyed.
template <class T>
class SceneInstance {
public:
    static T* Get() { return Slot().Get(); }
    /// Throws when there is none.
    static T& Require() { return *Slot(); }

    static void Set(T* instance) { Slot() = instance; }
    /// Makes it the instance unless there is one, and says whether it is the instance now.
    static bool SetIfNone(T* instance) {
        if (!Get()) Set(instance);
        return Get() == instance;
    }

private:
    static Handle<T>& Slot() { return LaunchState<SceneInstance>()._instance; }

    Handle<T> _instance;
};

}  // namespace Game
