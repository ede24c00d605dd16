#pragma once

#include <concepts>
#include <vector>

#include "engine/ai/Task.h"

namespace Engine {

/// A task that runs others. The kinds below take their children as arguments:
///
///     MakeTask<RepeaterTask>(MakeTask<SequenceTask>(MakeTask<Walk>(), MakeTask<Strike>()))
class CompositeTask : public Task {
public:
    template <std::convertible_to<TaskPtr>... Children>
    explicit CompositeTask(Children... children) {
        (_children.push_back(std::move(children)), ...);
    }

protected:
    std::size_t ChildCount() const { return _children.size(); }
    TaskStatus TickChild(std::size_t index) { return _children[index]->Tick(); }
    /// Ticks one child after the other for as long as they answer `goOn`.
    TaskStatus TickInTurn(TaskStatus goOn);

    void OnSetUp() override;
    void OnStart() override { _current = 0; }
    void OnPhysicsStep() override;
    void OnEnd() override;

private:
    std::vector<TaskPtr> _children;
    std::size_t _current = 0;
};

/// Runs its children in turn until one fails. The next child starts in the tick in which the last succeeded.
class SequenceTask final : public CompositeTask {
public:
    using CompositeTask::CompositeTask;

private:
    TaskStatus OnTick() override { return TickInTurn(TaskStatus::Success); }
};

/// Runs its children in turn until one succeeds.
class SelectorTask final : public CompositeTask {
public:
    using CompositeTask::CompositeTask;

private:
    TaskStatus OnTick() override { return TickInTurn(TaskStatus::Failure); }
};

/// Runs all children side by side. It fails as soon as one fails, and succeeds when all have.
class ParallelTask final : public CompositeTask {
public:
    using CompositeTask::CompositeTask;

private:
    void OnStart() override { _hasSucceeded.assign(ChildCount(), false); }
    TaskStatus OnTick() override;

    std::vector<bool> _hasSucceeded;
};

/// Runs all children side by side, and ends with the answer of the first that finishes.
class RaceTask final : public CompositeTask {
public:
    using CompositeTask::CompositeTask;

private:
    TaskStatus OnTick() override;
};

/// Starts its child again whenever it has finished, at most once a tick.
class RepeaterTask final : public CompositeTask {
public:
    enum class Until { Forever, Failure };

    explicit RepeaterTask(TaskPtr child, Until until = Until::Forever)
        : CompositeTask(std::move(child)), _until(until) {}

private:
    TaskStatus OnTick() override;

    Until _until;
};

}  // namespace Engine
