#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {

/// Owns the launch's objects, calls their components' hooks when `Application` says so, and destroys them.
class Scene {
public:
    explicit Scene(const Clock& clock) : _clock(clock), _routines(clock) {}

    std::span<SceneObject* const> Roots() const { return _roots; }
    SceneObject* FindById(int instanceId) const;
    std::size_t ObjectCount() const { return _objects.size(); }
    RoutineScheduler& Routines() { return _routines; }

    /// The first T on an active object, in hierarchy order. It walks the whole scene.
    template <class T>
    T* FindComponent() const {
        for (Component* component : ActiveComponents()) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    struct TimedDestruction {
        int instanceId;
        double time;
    };

    /// The components that run one repeated hook, in the order in which they began to.
    struct TickList {
        Component::Ticking Component::*ticking;
        void (Component::*hook)();
        std::vector<Component*> members;
    };

    int NewInstanceId() { return ++_lastInstanceId; }
    SceneObject& NewObject(std::string name);
    std::vector<Component*> ActiveComponents() const;

    void Enlist(Component& component);
    void RunFirstFrames(bool isPaused);
    void RunUpdates(bool isPaused) { Tick(_updates, isPaused); }
    void RunPhysicsSteps() { Tick(_physicsSteps, false); }
    void Tick(TickList& list, bool isPaused);
    void DropIdleComponents();

    void AnnouncePause(bool isPaused);
    void AnnounceFocus(bool hasFocus);
    void AnnounceQuit();
    template <class Hook>
    void Announce(Hook hook);

    void ScheduleDestruction(SceneObject& object, float delaySeconds);
    void DestroyDoomed();
    void DestroyDoomedComponents();
    /// Destroys every top-level object at once; those that are kept across scenes only if asked.
    void Clear(bool includeKept);
    void CallDestroyHooks(SceneObject& object);
    void Delete(SceneObject& object);

    const Clock& _clock;
    int _lastInstanceId = 0;
    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;
    RoutineScheduler _routines;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _activationStack;
    std::vector<Component*> _awaitingFirstFrame;
    TickList _updates{&Component::_update, &Component::OnUpdate};
    TickList _physicsSteps{&Component::_physicsStep, &Component::OnPhysicsStep};
    std::vector<int> _doomed;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<TimedDestruction> _timedDestructions;
};

}  // namespace Engine
