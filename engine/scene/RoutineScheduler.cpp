/*
 * Keeps the started routines as jobs and resumes each when its wait is over. Stopping only marks a
 * job, which stays in the list until `Sweep`, so routines can stop themselves or others while
 * `Run` goes through it.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

/// Frame times are floats, so sixty sixtieths of a second can add up to a hair under one.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
    // Ids grow with each start, which keeps the list sorted for `Find`. Jobs are allocated singly,
    // so this reference holds when a routine starts others and the list grows.
    Job& job = *_jobs.emplace_back(new Job{RoutineId{++_lastId}, std::move(routine), std::string(name)});
    job.state.owner = &owner;
    job.state.ownerEpoch = owner._routineEpoch;
    job.state.innermost = job.routine._frame;
    job.routine._frame.promise().state = &job.state;
    Resume(job);
    return job.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Job* job = Find(id)) job->state.stopped = true;
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (const auto& job : _jobs) {
        if (job->state.owner == &owner && job->name == name) job->state.stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Job* job = Find(id);
    return job && !job->state.IsStopped();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(_jobs, [&](const auto& job) {
        return job->state.owner == &owner && job->name == name && !job->state.IsStopped();
    });
}

void RoutineScheduler::Run(Moment moment, bool isPaused) {
    // The count is taken first, so routines started during this pass are not visited in it.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        Job& job = *_jobs[i];
        if (!IsDue(job, moment) || job.state.IsStopped()) continue;
        if (!isPaused || job.state.owner->Object().RunsWhilePaused()) Resume(job);
    }
}

void RoutineScheduler::Sweep() {
    // Erasing a job destroys its coroutine frame with all locals, so this must not happen while a
    // routine or `Run` is active.
    std::erase_if(_jobs, [](const auto& job) { return job->state.IsStopped(); });
}

RoutineScheduler::Job* RoutineScheduler::Find(RoutineId id) const {
    const auto found = std::ranges::lower_bound(_jobs, id, {}, &Job::id);
    return found != _jobs.end() && (*found)->id == id ? found->get() : nullptr;
}

bool RoutineScheduler::IsDue(const Job& job, Moment moment) const {
    // The strict comparison makes even a wait of zero seconds last until a later frame.
    const bool isLaterFrame = moment == Moment::AfterUpdate && _clock.frame > job.waitingSince;
    switch (job.state.wait.kind) {
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::GameSeconds: return isLaterFrame && _clock.now >= job.deadline;
        case Wait::Kind::RealSeconds: return isLaterFrame && _clock.realNow >= job.deadline;
        case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep && _clock.step > job.waitingSince;
        // Needs no frame check: a wait begun in an update ends in the same frame, while one begun
        // in this pass has had its turn and ends in the next.
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void RoutineScheduler::Resume(Job& job) {
    // Resumes the deepest nested routine; its callers continue from there as each one ends.
    job.state.innermost.resume();

    if (job.routine._frame.done()) {
        job.state.stopped = true;
        if (const auto exception = job.routine._frame.promise().exception) {
            // Thrown again only to be logged with the path of the owner's object.
            Guarded(&job.state.owner->Object(), [&] { std::rethrow_exception(exception); });
        }
        return;
    }
    const Wait& wait = job.state.wait;
    job.waitingSince = wait.kind == Wait::Kind::PhysicsStep ? _clock.step : _clock.frame;
    // A wait of 1 second begun at 0 is due from 0.99999, so a sum of frames that reaches only
    // 0.999995 does not cost another frame.
    job.deadline = (wait.kind == Wait::Kind::RealSeconds ? _clock.realNow : _clock.now) + wait.seconds - kTimeTolerance;
}

}  // namespace Engine
