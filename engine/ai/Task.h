#pragma once

#include <memory>

namespace Engine {

class BehaviourTree;

enum class TaskStatus { Running, Success, Failure };

/// A node of a `BehaviourTree`. Derive from it and override the moments that you need.
class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Known from `OnSetUp` on.
    BehaviourTree& Tree() const { return *_tree; }
    /// Between `OnStart` and `OnEnd`.
    bool IsRunning() const { return _isRunning; }

protected:
    /// Once, when the tree is created.
    virtual void OnSetUp() {}
    /// Each time the task is entered; its first tick follows at once.
    virtual void OnStart() {}
    /// Once a frame while it runs. An exception is logged and counts as failure.
    virtual TaskStatus OnTick() = 0;
    virtual void OnPhysicsStep() {}
    /// Once for each start, whether the task finished or was cut short.
    virtual void OnEnd() {}

private:
    friend class BehaviourTree;
    friend class CompositeTask;

    void SetUp(BehaviourTree& tree);
    /// Starts the task if need be, ticks it, and ends it if it has finished.
    TaskStatus Tick();
    void Step();
    void End();

    BehaviourTree* _tree = nullptr;
    bool _isRunning = false;
};

using TaskPtr = std::unique_ptr<Task>;

template <class T, class... Args>
TaskPtr MakeTask(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

/// Runs until something else ends it.
class IdleTask : public Task {
protected:
    TaskStatus OnTick() override { return TaskStatus::Running; }
};

}  // namespace Engine
