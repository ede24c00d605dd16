#pragma once

#include "engine/base/ClassName.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Base of a component T of which a launch has one, made on first use if the scene has none. A second one destroys its
/// object.
template <class T>
class SingletonComponent : public Component {
public:
    static T* Instance() {
        if (!IsInstanceExisting()) {
            T* found = App().GetScene().FindComponent<T>();
            (found ? *found : SceneObject::Create(ClassName(typeid(T))).template Add<T>()).Register();
        }
        return Held().Get();
    }
    static bool IsInstanceExisting() { return Held().Get() != nullptr; }

    // Set by the scene.
    bool dontDestroyOnLoad = true;

protected:
    void OnCreate() override {
        if (!IsInstanceExisting()) {
            Register();
        } else if (Held()->InstanceId() != InstanceId()) {
            Log::Info("Duplicate Singleton: Destroy {}", Object().Name());
            Object().SetActive(false);
            Object().Destroy();
        }
    }

private:
    static Handle<T>& Held() { return LaunchState<Handle<T>>(); }

    void Register() {
        Held() = static_cast<T*>(this);
        if (dontDestroyOnLoad) Object().KeepAcrossScenes();
    }
};

}  // namespace Engine
