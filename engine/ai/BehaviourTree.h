#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/ai/CompositeTask.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Ticks a tree of tasks once a frame until its root has finished, and keeps the named variables that they share.
///
/// `SetEnabled(false)` holds the running tasks as they are and enabling resumes them. Deactivating the object ends
/// them, and the tree begins afresh when it is active again. A task may bring about any of these: it is ended once the
/// call that it is in has returned.
class BehaviourTree final : public Component {
public:
    using Variable = std::variant<bool, int, float, Handle<Component>>;

    /// Set the variables that its tasks read at set-up in the same template.
    explicit BehaviourTree(TaskPtr root) : _root(std::move(root)) {}

    /// Ends the running tasks; the next tick starts from the root. It neither enables the tree nor clears variables.
    void Restart();

    void SetVariable(std::string_view name, Variable value);
    /// A bool, int or float, or a pointer to a kind of component. Gives false, 0 or null for a name that was never
    /// set, or was set to another type.
    template <class T>
    T GetVariable(std::string_view name) const {
        const auto found = _variables.find(name);
        if (found == _variables.end()) return {};
        if constexpr (std::is_pointer_v<T>) {
            const auto* component = std::get_if<Handle<Component>>(&found->second);
            return component ? dynamic_cast<T>(component->Get()) : nullptr;
        } else {
            const T* value = std::get_if<T>(&found->second);
            return value ? *value : T{};
        }
    }

    /// True when no further task may be called for now.
    bool IsHalted() const { return _mustRestart || !IsRunning(); }

private:
    class ActivityWatch;

    void OnAttach() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void RestartIfDue();

    TaskPtr _root;
    std::map<std::string, Variable, std::less<>> _variables;
    bool _isInsideTask = false;
    bool _mustRestart = false;
    bool _hasFinished = false;
};

}  // namespace Engine
