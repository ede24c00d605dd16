#pragma once

namespace Engine {

class SceneObject;

/// Logs the exception that is being handled, with the object's path when there is one.
void LogCurrentException(const SceneObject* object);

/// How the engine calls game code: an exception is logged and ends only this call.
template <class Call>
void Guarded(const SceneObject* object, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(object);
    }
}

}  // namespace Engine
