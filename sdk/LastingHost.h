#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// The launch's one T, on an object of that name which survives scene changes. Both are found or made when none is
/// held.
template <class T>
T& LastingHost(const char* objectName) {
    Handle<T>& instance = LaunchState<Handle<T>>();
    if (!instance) {
        SceneObject* object = SceneObject::FindByName(objectName);
        if (!object) object = &SceneObject::Create(objectName);
        T* existing = object->Get<T>();
        instance = existing ? existing : &object->Add<T>();
        instance->SetEnabled(true);
        object->KeepAcrossScenes();
    }
    return *instance;
}

}  // namespace Zorbe
