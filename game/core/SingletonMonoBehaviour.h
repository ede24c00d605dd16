#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneInstance.h"
#include "game/core/util/TypeName.h"

namespace Game {

/// Base of a component T of which a launch has one, made on first use if the scene has none.
template <class T>
class SingletonMonoBehaviour : public Component {
public:
    static T* Instance() {
        if (!IsInstanceExisting()) {
            T* found = App().GetScene().FindComponent<T>();
            (found ? *found : SceneObject::Create(TypeName(typeid(T))).template Add<T>()).Register();
        }
        return SceneInstance<T>::Get();
    }
    static bool IsInstanceExisting() { return SceneInstance<T>::Get() != nullptr; }

    // Set by the scene.
    bool dontDestroyOnLoad = true;

protected:
    void OnCreate() override {
        if (!IsInstanceExisting()) {
            Register();
        } else if (SceneInstance<T>::Get()->InstanceId() != InstanceId()) {
            Log::Info("Duplicate Singleton: Destroy {}", Object().Name());
            Object().SetActive(false);
            Object().Destroy();
        }
    }

private:
    void Register() {
        SceneInstance<T>::Set(static_cast<T*>(this));
        if (dontDestroyOnLoad) Object().KeepAcrossScenes();
    }
};

}  // namespace Game
