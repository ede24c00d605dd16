/*
 * Ticks the children of composite tasks in turn, side by side or repeatedly. A child that finishes
 * is ended by its own `Tick`, so `OnEnd` affects just those still running. While the tree is
 * halted children answer Running, which no parent here takes for a finished child.
 */
#include "engine/ai/CompositeTask.h"

namespace Engine {

TaskStatus CompositeTask::TickInTurn(TaskStatus goOn) {
    // `_current` outlasts the tick, so a child that answered Running is resumed without ticking
    // those before it again.
    for (; _current < _children.size(); ++_current) {
        if (const TaskStatus status = TickChild(_current); status != goOn) return status;
    }
    return goOn;
}

void CompositeTask::OnSetUp() {
    for (const TaskPtr& child : _children) child->SetUp(Tree());
}

void CompositeTask::OnPhysicsStep() {
    for (const TaskPtr& child : _children) child->Step();
}

void CompositeTask::OnEnd() {
    for (const TaskPtr& child : _children) child->End();
}

TaskStatus ParallelTask::OnTick() {
    TaskStatus result = TaskStatus::Success;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (_hasSucceeded[i]) continue;
        const TaskStatus status = TickChild(i);
        if (status == TaskStatus::Failure) return status;
        if (status == TaskStatus::Running) result = status;
        _hasSucceeded[i] = status == TaskStatus::Success;
    }
    return result;
}

TaskStatus RaceTask::OnTick() {
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (const TaskStatus status = TickChild(i); status != TaskStatus::Running) return status;
    }
    return TaskStatus::Running;
}

TaskStatus RepeaterTask::OnTick() {
    const bool hasFailed = TickChild(0) == TaskStatus::Failure;
    // A finished child has already ended itself, so answering Running here makes the next tick
    // start it anew.
    return hasFailed && _until == Until::Failure ? TaskStatus::Failure : TaskStatus::Running;
}

}  // namespace Engine
