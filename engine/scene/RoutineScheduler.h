#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace Engine {

/// Holds the running routines and resumes each, oldest first, when what it waits for has come.
class RoutineScheduler {
public:
    enum class Moment { AfterPhysicsStep, AfterUpdate, EndOfFrame };

    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait.
    RoutineId Start(Component& owner, Routine routine, std::string_view name = {});
    void Stop(RoutineId id);
    void Stop(const Component& owner, std::string_view name);
    bool IsRunning(RoutineId id) const;
    bool IsRunning(const Component& owner, std::string_view name) const;

    void Run(Moment moment, bool isPaused);
    /// Frees the routines that have ended. Must run before their owners are deleted.
    void Sweep();

private:
    struct Job {
        RoutineId id;
        Routine routine;
        std::string name;
        RoutineState state;
        std::int64_t waitingSince = 0;  ///< The frame or physics step in which it began to wait.
        double deadline = 0;
    };

    Job* Find(RoutineId id) const;
    bool IsDue(const Job& job, Moment moment) const;
    void Resume(Job& job);

    const Clock& _clock;
    std::vector<std::unique_ptr<Job>> _jobs;
    std::uint64_t _lastId = 0;
};

}  // namespace Engine
