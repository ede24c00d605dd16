#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// The launch's one T on the object that runs the facades' routines. Both are found or made when none is held.
template <class T>
T& FacadeHost() {
    constexpr const char* kObjectName = "ZorbeMediationGoj";

    Handle<T>& instance = LaunchState<Handle<T>>();
    if (!instance) {
        SceneObject* object = SceneObject::FindByName(kObjectName);
        if (!object) object = &SceneObject::Create(kObjectName);
        T* existing = object->Get<T>();
        instance = existing ? existing : &object->Add<T>();
        instance->SetEnabled(true);
        object->KeepAcrossScenes();
    }
    return *instance;
}

}  // namespace Zorbe
