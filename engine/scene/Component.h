#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A piece of behaviour on a `SceneObject`. Derive from it, override the hooks that you need, and add it with
/// `SceneObject::Add`. Constructors only set fields: the object is not known yet, nor is the template wired.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    /// Unique among the launch's objects and components, and never 0.
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _isRunning; }

    /// Destroys this component alone, at the end of the frame; its object stays.
    void RemoveFromObject();

    /// Runs the routine up to its first wait at once. It ends when the object is deactivated or destroyed, and does
    /// not start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended, or for `RoutineId::None`.
    void StopRoutine(RoutineId id);
    bool IsRoutineRunning(RoutineId id) const;
    /// Also cancels the delayed calls.
    void StopAllRoutines() { ++_routineEpoch; }

    /// Makes the call after that much game time. Like a routine, it ends with the object's activity.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    bool IsCallPending(std::string_view name) const;

protected:
    /// At once when it is added to its object, even in an unfinished template: for adding what it needs beside it.
    virtual void OnAttach() {}
    /// Once, when the whole template is built and the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it runs; before any update or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Once, and only after `OnCreate`. Everything that is destroyed along with it still exists.
    virtual void OnDestroy() {}

    /// The object was moved under another parent. Also heard before `OnCreate`.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class RoutineScheduler;
    friend class Scene;
    friend class SceneObject;
    friend struct RoutineState;

    /// A component's place in one of the scene's lists of repeated hooks.
    struct Ticking {
        bool isWanted = true;
        bool isListed = false;
    };

    // Override these like the hooks above. They are private because the defaults take the component off the list,
    // so that it costs nothing each frame, and must not be called by an override.
    virtual void OnUpdate() { _update.isWanted = false; }
    virtual void OnPhysicsStep() { _physicsStep.isWanted = false; }

    void CreateIfDue();
    /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
    void RefreshRunning();

    SceneObject* _object = nullptr;
    int _instanceId = 0;
    std::uint32_t _routineEpoch = 0;
    Ticking _update;
    Ticking _physicsStep;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _awaitsFirstFrame = false;
};

}  // namespace Engine
