/*
 * Pairs each `OnStart` with one `OnEnd` through `_isRunning`, and runs the hooks inside `Guarded`.
 */
#include "engine/ai/Task.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/scene/Guarded.h"

namespace Engine {

void Task::SetUp(BehaviourTree& tree) {
    _tree = &tree;
    Guarded(&tree.Object(), [this] { OnSetUp(); });
}

TaskStatus Task::Tick() {
    if (_tree->IsHalted()) return TaskStatus::Running;
    // Remains Failure if a hook throws, because the assignment below is then not reached.
    TaskStatus status = TaskStatus::Failure;
    Guarded(&_tree->Object(), [&] {
        if (!std::exchange(_isRunning, true)) OnStart();
        // `OnStart` may itself have halted the tree, so this is asked again before the first tick.
        status = _tree->IsHalted() ? TaskStatus::Running : OnTick();
    });
    if (status != TaskStatus::Running) End();
    return status;
}

void Task::Step() {
    if (_isRunning && !_tree->IsHalted()) Guarded(&_tree->Object(), [this] { OnPhysicsStep(); });
}

void Task::End() {
    if (std::exchange(_isRunning, false)) Guarded(&_tree->Object(), [this] { OnEnd(); });
}

}  // namespace Engine
