/*
 * Keeps the scene's objects in a map by instance id and drives their components through their
 * life. A running component first waits in `_awaitingFirstFrame`; its first frame moves it on to
 * the update and physics lists that it wants. Destruction is deferred: doomed ids and handles
 * gather in lists until `DestroyDoomed` runs the hooks and then frees the memory. The walking
 * lists hold raw pointers, so `DropIdleComponents` has to run before a component is deleted.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Guarded.h"

namespace Engine {

SceneObject* Scene::FindById(int instanceId) const {
    const auto found = _objects.find(instanceId);
    return found == _objects.end() ? nullptr : found->second.get();
}

// The map owns the object from here on, but no sibling list has it until `SceneObject::Create`
// adds it. The constructor is private, which rules out `std::make_unique`.
SceneObject& Scene::NewObject(std::string name) {
    const int id = NewInstanceId();
    return *_objects.emplace(id, new SceneObject(*this, id, std::move(name))).first->second;
}

std::vector<Component*> Scene::ActiveComponents() const {
    std::vector<Component*> components;
    for (const SceneObject* root : _roots) {
        if (root->IsActiveInHierarchy()) root->CollectComponents(components, false);
    }
    return components;
}

// The flags keep a component from being listed twice, even if it stops and starts running again
// before `DropIdleComponents` has cleared them.
void Scene::Enlist(Component& component) {
    if (!component._hadFirstFrame) {
        if (!std::exchange(component._awaitsFirstFrame, true)) _awaitingFirstFrame.push_back(&component);
        return;
    }
    for (TickList* list : {&_updates, &_physicsSteps}) {
        auto& ticking = component.*list->ticking;
        if (ticking.isWanted && !std::exchange(ticking.isListed, true)) list->members.push_back(&component);
    }
}

void Scene::RunFirstFrames(bool isPaused) {
    // The list grows while it is walked: what a first frame creates has its own in the same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component& component = *_awaitingFirstFrame[i];
        if (!component._isRunning || (isPaused && !component.Object().RunsWhilePaused())) continue;
        // The entry stays in the list after this, so `DropIdleComponents` must run before the next
        // pass, or the hook would be called again.
        component._hadFirstFrame = true;
        Enlist(component);
        Guarded(component._object, [&] { component.OnFirstFrame(); });
    }
}

void Scene::Tick(TickList& list, bool isPaused) {
    // The count is taken once, so a component that joins during the walk is first called in the
    // next one. Access is by index because joining may reallocate the vector.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component& component = *list.members[i];
        if (!component._isRunning || (isPaused && !component.Object().RunsWhilePaused())) continue;
        Guarded(component._object, [&] { (component.*list.hook)(); });
    }
}

void Scene::DropIdleComponents() {
    std::erase_if(_awaitingFirstFrame, [](Component* component) {
        // The flag is set along with the decision to remove, so that `Enlist` can add the
        // component again later.
        component->_awaitsFirstFrame = component->_isRunning && !component->_hadFirstFrame;
        return !component->_awaitsFirstFrame;
    });
    for (TickList* list : {&_updates, &_physicsSteps}) {
        std::erase_if(list->members, [list](Component* component) {
            auto& ticking = component->*list->ticking;
            ticking.isListed = component->_isRunning && ticking.isWanted;
            return !ticking.isListed;
        });
    }
}

template <class Hook>
void Scene::Announce(Hook hook) {
    for (Component* component : ActiveComponents()) {
        // A hook called earlier in this walk may have switched the object off, so its activity is
        // checked again here.
        if (component->_isCreated && component->Object().IsActiveInHierarchy()) {
            Guarded(component->_object, [&] { hook(*component); });
        }
    }
}

void Scene::AnnouncePause(bool isPaused) {
    Announce([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::AnnounceFocus(bool hasFocus) {
    Announce([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::AnnounceQuit() {
    Announce([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::ScheduleDestruction(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // An id is stored rather than a pointer, since the object may go before its time. At 10 s
        // a delay of 2.5 gives 12.5, and the first `DestroyDoomed` at or after that takes it.
        _timedDestructions.push_back({object._instanceId, _clock.now + delaySeconds});
    } else if (!std::exchange(object._isDoomed, true)) {
        _doomed.push_back(object._instanceId);
    }
}

void Scene::DestroyDoomedComponents() {
    // The list is emptied before the walk, so components that these hooks doom wait for the next
    // call.
    for (const Handle<Component>& doomed : std::exchange(_doomedComponents, {})) {
        Component* component = doomed.Get();
        if (!component) continue;
        component->SetEnabled(false);
        if (component->_isCreated) Guarded(component->_object, [&] { component->OnDestroy(); });
        component->StopAllRoutines();
        // Routines and lists must let go of the component before the erase below deletes it.
        _routines.Sweep();
        DropIdleComponents();
        std::erase_if(component->_object->_components, [=](const auto& other) { return other.get() == component; });
    }
}

void Scene::DestroyDoomed() {
    DestroyDoomedComponents();
    std::erase_if(_timedDestructions, [this](const TimedDestruction& entry) {
        if (entry.time > _clock.now) return false;
        // Without a delay `Destroy` adds to `_doomed` only, so the list being filtered here does
        // not change.
        if (SceneObject* object = FindById(entry.instanceId)) object->Destroy();
        return true;
    });

    // Every hook runs before anything is deleted, and hooks may doom more objects.
    for (std::size_t first = 0; first < _doomed.size();) {
        // Works in rounds: with two doomed objects the first covers 0 to 2, and a third that a
        // hook dooms gets a round from 2 to 3. Each round deactivates all its objects before any
        // `OnDestroy` runs.
        const std::size_t end = _doomed.size();
        for (std::size_t i = first; i < end; ++i) {
            SceneObject& object = *FindById(_doomed[i]);
            object._isHeld = true;
            object.RefreshActivity();
        }
        for (; first < end; ++first) CallDestroyHooks(*FindById(_doomed[first]));
    }

    _routines.Sweep();
    DropIdleComponents();
    for (const int id : _doomed) {
        // An object doomed together with its ancestor may already have been deleted along with it.
        if (SceneObject* object = FindById(id)) {
            std::erase(object->Siblings(), object);
            Delete(*object);
        }
    }
    _doomed.clear();
}

void Scene::Clear(bool includeKept) {
    const auto mustGo = [=](const SceneObject* root) { return includeKept || !root->_isKept; };
    // Destroy hooks may create new top-level objects, so passes repeat until none is left that
    // must go.
    while (std::ranges::any_of(_roots, mustGo)) {
        for (SceneObject* root : _roots) {
            if (mustGo(root)) root->Destroy();
        }
        DestroyDoomed();
    }
}

void Scene::CallDestroyHooks(SceneObject& object) {
    // An object that is doomed itself and also lies under a doomed one is reached twice, but its
    // hooks run once.
    if (std::exchange(object._isDying, true)) return;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._isCreated) Guarded(&object, [&] { component.OnDestroy(); });
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) CallDestroyHooks(*object._children[i]);
}

void Scene::Delete(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) Delete(*child);
    // The key is copied because `erase` destroys the object that holds it.
    _objects.erase(int{object._instanceId});
}

}  // namespace Engine
