/*
 * Passes the frame and physics hooks on to the root task and carries out restarts. `_isInsideTask`
 * is set around calls into the tasks, so a restart that a task asks for is merely noted in
 * `_mustRestart`. `RestartIfDue` then ends the tasks once that call has returned.
 */
#include "engine/ai/BehaviourTree.h"

namespace Engine {

/// Hears of the object's deactivation even while the tree is disabled, when the tree's own hooks are silent.
class BehaviourTree::ActivityWatch final : public Component {
public:
    explicit ActivityWatch(BehaviourTree& tree) : _tree(&tree) {}

private:
    void OnDisable() override {
        if (_tree) _tree->Restart();
    }

    Handle<BehaviourTree> _tree;
};

void BehaviourTree::Restart() {
    _mustRestart = true;
    RestartIfDue();
}

void BehaviourTree::SetVariable(std::string_view name, Variable value) {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        found->second = std::move(value);
    } else {
        _variables.emplace(name, std::move(value));
    }
}

void BehaviourTree::OnAttach() {
    Object().Add<ActivityWatch>(*this);
}

void BehaviourTree::OnCreate() {
    _root->SetUp(*this);
}

void BehaviourTree::OnUpdate() {
    if (_hasFinished) return;
    _isInsideTask = true;
    _hasFinished = _root->Tick() != TaskStatus::Running;
    _isInsideTask = false;
    RestartIfDue();
}

void BehaviourTree::OnPhysicsStep() {
    _isInsideTask = true;
    _root->Step();
    _isInsideTask = false;
    RestartIfDue();
}

void BehaviourTree::RestartIfDue() {
    if (!_mustRestart || _isInsideTask) return;
    // Keeps a `Restart` called from a task's `OnEnd` from ending the tree a second time; the reset
    // below drops that request too.
    _isInsideTask = true;
    _root->End();
    _isInsideTask = _mustRestart = _hasFinished = false;
}

}  // namespace Engine
