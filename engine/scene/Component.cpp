/*
 * Turns a component's state into hook calls and passes its routines and delayed calls to the
 * scene's scheduler. A component runs only while it is created, enabled and on an active object.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// The parameters are copies kept in the coroutine's frame, so they last through the wait.
Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before creation only the wish is stored.
    if (_isCreated) RefreshRunning();
}

void Component::RemoveFromObject() {
    _object->GetScene()._doomedComponents.emplace_back(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", _object->Path());
        return RoutineId::None;
    }
    return _object->GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    _object->GetScene().Routines().Stop(id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return _object->GetScene().Routines().IsRunning(id);
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    if (!_object->IsActiveInHierarchy()) return;
    _object->GetScene().Routines().Start(*this, CallAfter(seconds, std::move(call)), name);
}

void Component::CancelCall(std::string_view name) {
    _object->GetScene().Routines().Stop(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return _object->GetScene().Routines().IsRunning(*this, name);
}

void Component::CreateIfDue() {
    if (_isCreated || !_object->IsActiveInHierarchy()) return;
    // Set first, so `OnCreate` is not called again even if it throws.
    _isCreated = true;
    Guarded(_object, [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = _isCreated && _isEnabled && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    // Stored before the hook runs, so an `OnEnable` that disables its own component gets its
    // `OnDisable` within that call.
    _isRunning = shouldRun;
    if (shouldRun) _object->GetScene().Enlist(*this);
    Guarded(_object, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
