/*
 * Maintains the object tree and works out which objects are active in it. An object stands in
 * exactly one sibling list, its parent's `_children` or the scene's roots, and `Siblings` picks
 * the list from the current parent. Whatever may change activity ends in `RefreshActivity`, which
 * first updates the flags of the whole subtree and only then runs hooks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

SceneObject* FindAmong(std::span<SceneObject* const> objects, std::string_view name, bool includeInactive) {
    for (SceneObject* object : objects) {
        // Skipping an inactive object skips its descendants too, as they cannot be active in the
        // hierarchy.
        if (!includeInactive && !object->IsActiveInHierarchy()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* found = FindAmong(object->Children(), name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, int instanceId, std::string name)
    : _scene(scene), _instanceId(instanceId), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = App().GetScene().NewObject(std::move(name));
    // The parent must be set first, since `Siblings` depends on it.
    object.Attach(parent, false);
    object.Siblings().push_back(&object);
    // A new object has no components, so the flag can be set directly without running hooks.
    object._isActiveInHierarchy = !parent || parent->_isActiveInHierarchy;
    return object;
}

SceneObject* SceneObject::FindByName(std::string_view name) {
    return FindAmong(App().GetScene().Roots(), name, false);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    return FindAmong(_children, name, true);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Once an object is dying, its place in the tree is fixed, because `CallDestroyHooks` is
    // walking the child lists.
    if (parent == Parent() || _isDying || (parent && parent->_isDying)) return;
    for (const SceneObject* above = parent; above; above = above->Parent()) {
        if (above == this) throw std::logic_error("Cannot move " + Path() + " under itself");
    }
    // Leave the old list before `Attach` and join the new one after it; `Siblings` means a
    // different list on either side.
    std::erase(Siblings(), this);
    Attach(parent, keepWorldPose);
    Siblings().push_back(this);
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Guarded(this, [&] { _components[i]->OnParentChanged(); });
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The clamp uses the size after removal: among three siblings two remain, so index 7 becomes
    // 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    RefreshActivity();
}

void SceneObject::Destroy(float delaySeconds) {
    _scene.ScheduleDestruction(*this, delaySeconds);
}

bool SceneObject::IsBeingDestroyed() const {
    return _isDoomed || (Parent() && Parent()->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    // `Scene::Clear` looks for the mark on top-level objects only, so the object has to become
    // one.
    SetParent(nullptr);
    _isKept = true;
}

Component& SceneObject::Adopt(Component* component) {
    _components.emplace_back(component);
    // The component is owned, knows its object and has its id before its first hook runs. Ids come
    // from the same counter as those of objects.
    component->_object = this;
    component->_instanceId = _scene.NewInstanceId();
    component->OnAttach();
    component->CreateIfDue();
    component->RefreshRunning();
    return *component;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return Parent() ? Parent()->_children : _scene._roots;
}

// Does not test this object's own switch, only those of its children; the caller decides about the
// start.
void SceneObject::CollectComponents(std::vector<Component*>& into, bool includeInactive) const {
    for (const auto& component : _components) into.push_back(component.get());
    for (const SceneObject* child : _children) {
        if (includeInactive || child->_isActive) child->CollectComponents(into, includeInactive);
    }
}

void SceneObject::RefreshActivity() {
    // Hooks may switch other objects in turn, so the shared list is used as a stack and only by index.
    auto& affected = _scene._activationStack;
    // Each call owns the range from `first` on. If an outer call holds entries 0 to 3 and a hook
    // switches an object with two components, the inner call uses 3 to 5 and cuts the list back to
    // 3.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    // Two passes, so that all affected components have had their turn to be created before one of
    // them starts running.
    for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
    for (std::size_t i = first; i < end; ++i) affected[i]->RefreshRunning();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _isActive && !_isHeld && (!Parent() || Parent()->_isActiveInHierarchy);
    // Descendants depend on this object only through this flag, so if it is unchanged the subtree
    // needs no visit.
    if (active == _isActiveInHierarchy) return;
    _isActiveInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

}  // namespace Engine
