#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Component;
class Scene;

/// A named node of the scene: a transform, children and components. The scene owns it; it goes at the end of the
/// frame in which `Destroy` is called.
class SceneObject final : public Transform, public Tracked {
public:
    /// A new, active, empty object; at the top level when it has no parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name, in hierarchy order.
    static SceneObject* FindByName(std::string_view name);

    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return _scene; }
    /// Unique among the launch's objects and components, and never 0.
    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top level down to this object, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The physics layer, 0 to 15.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    SceneObject* Parent() const { return static_cast<SceneObject*>(ParentTransform()); }
    /// Valid until a child is added, moved or destroyed.
    std::span<SceneObject* const> Children() const { return _children; }
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }
    /// The first descendant of that name, active or not.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Makes this the parent's last child; null moves it to the top level.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The object's own switch.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The hooks that this brings about run before it returns.
    void SetActive(bool active);

    /// At the end of this frame, or of the frame in which that much game time has passed.
    void Destroy(float delaySeconds = 0);
    /// True once this object or an ancestor is due to go at the end of the frame.
    bool IsBeingDestroyed() const;
    /// Moves the object to the top level and lets it survive scene changes.
    void KeepAcrossScenes();

    /// Lets a top-level object and all under it run while `PauseReason::Overlay` holds the rest still.
    void SetRunsWhilePaused(bool runs) { _runsWhilePaused = runs; }
    bool RunsWhilePaused() const { return Parent() ? Parent()->RunsWhilePaused() : _runsWhilePaused; }

    /// On an active object the component is created and enabled at once; inside a template, when that is complete.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a T, which may be any interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The nearest T on this object or an ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }

    /// Every T on this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Component*> all;
        CollectComponents(all, includeInactive);
        std::vector<T*> result;
        for (Component* component : all) {
            if (T* found = dynamic_cast<T*>(component)) result.push_back(found);
        }
        return result;
    }

private:
    friend class Scene;
    friend class TemplateBuild;

    SceneObject(Scene& scene, int instanceId, std::string name);

    Component& Adopt(Component* component);
    std::vector<SceneObject*>& Siblings() const;
    void CollectComponents(std::vector<Component*>& into, bool includeInactive) const;
    /// Brings `_isActiveInHierarchy` up to date here and below, then runs the hooks that follow from it.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Scene& _scene;
    int _instanceId;
    int _layer = 0;
    std::string _name;
    std::string _tag;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isHeld = false;  ///< Kept inactive by the engine, while it is being built or torn down.
    bool _isDoomed = false;
    bool _isDying = false;
    bool _isKept = false;
    bool _runsWhilePaused = false;
};

}  // namespace Engine
