/*
 * Logs failures of game code.
 */
#include "engine/scene/Guarded.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void LogCurrentException(const SceneObject* object) {
    const std::string place = object ? object->Path() : "a callback";
    try {
        // Throws the current exception again to find its type, so this must be called from within
        // a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", place, error.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", place);
    }
}

}  // namespace Engine
