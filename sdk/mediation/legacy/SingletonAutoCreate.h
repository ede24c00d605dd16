#pragma once

#include "engine/base/ClassName.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// Base of a component that makes itself when it is asked for, on an object named after its class.
template <class T>
class SingletonAutoCreate : public Component {
public:
    static T& Instance() {
        Handle<T>& instance = LaunchState<Handle<T>>();
        if (!instance) {
            SceneObject& object = SceneObject::Create(ClassName(typeid(T)));
            instance = &object.Add<T>();
            object.KeepAcrossScenes();
        }
        return *instance;
    }
};

}  // namespace Zorbe
