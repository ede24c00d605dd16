#pragma once

#include "engine/scene/Application.h"
#include "sdk/core/hub/BaseGameObj.h"

namespace Zorbe {

/// Base of a component `T` that has one shared instance, on the hub object. Main thread only.
template <class T>
class FMonoSingleton : public Component {
public:
    /// Found or added on first use, and again after it has been destroyed.
    static T& Instance() {
        if (!Recorded()) SetInstance(&BaseGameObj::Instance().AddIfNotExist<T>());
        return *Recorded();
    }

protected:
    static void SetInstance(T* instance) { Recorded() = instance; }

    /// A second one removes itself. Being created does not make a component the instance.
    void OnCreate() override {
        Object().KeepAcrossScenes();
        if (Recorded() && Recorded().Get() != this) RemoveFromObject();
    }

private:
    struct State {
        Handle<T> instance;
    };

    static Handle<T>& Recorded() { return LaunchState<State>().instance; }
};

}  // namespace Zorbe
