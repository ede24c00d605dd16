/*
 * Keeps one layer object for the launch, and uses it to run delayed calls and to pause the game by
 * counting covers.
 */
#include "services/local/SystemLayer.h"

#include "engine/scene/Application.h"

namespace Services::Local {
namespace {

// The call is taken by value, so the coroutine owns it while it waits.
Routine CallAfter(float seconds, std::function<void()> call) {
    co_await RealSeconds(seconds);
    call();
}

}  // namespace

SystemLayer& SystemLayer::Get() {
    Handle<SystemLayer>& layer = LaunchState<Handle<SystemLayer>>();
    if (!layer) {
        SceneObject& object = SceneObject::Create("System");
        object.KeepAcrossScenes();
        object.SetRunsWhilePaused(true);
        layer = &object.Add<SystemLayer>();
    }
    return *layer;
}

RoutineId SystemLayer::After(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)));
}

void SystemLayer::Cover() {
    // Two overlapping covers count 1, 2, 1, 0, and the pause ends only at 0.
    App().SetPaused(PauseReason::Overlay, ++_covers > 0);
}

void SystemLayer::Uncover() {
    App().SetPaused(PauseReason::Overlay, --_covers > 0);
}

}  // namespace Services::Local
