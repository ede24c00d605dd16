#pragma once

#include <string>

#include <boost/core/demangle.hpp>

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
            const std::string qualifiedName = "::" + boost::core::demangle(typeid(T).name());
            SceneObject& object = SceneObject::Create(qualifiedName.substr(qualifiedName.rfind(':') + 1));
            instance = &object.Add<T>();
            object.KeepAcrossScenes();
        }
        return *instance;
    }
};

}  // namespace Zorbe
