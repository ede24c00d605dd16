#pragma once

#include "game/battle/tasks/UnitTask.h"

namespace Game::_BehaviourTree {

/// Walks and turns, on the physics steps, until the unit faces its target and has it in range.
class Move final : public UnitTask<> {
public:
    /// The animator's integer for a turn on the spot: 1 anticlockwise, -1 clockwise, 0 none.
    static constexpr std::string_view kTurning = "Turning";

private:
    void OnStart() override { _taskStatus = TaskStatus::Running; }
    TaskStatus OnTick() override { return _taskStatus; }
    void OnPhysicsStep() override { _taskStatus = Approach(); }
    void OnEnd() override;

    TaskStatus Approach();
    void Walk(const Vec3& destination);

    TaskStatus _taskStatus = TaskStatus::Running;
};

}  // namespace Game::_BehaviourTree
