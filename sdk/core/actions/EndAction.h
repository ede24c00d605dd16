#pragma once

#include <atomic>

#include "sdk/core/actions/ChainAction.h"
#include "sdk/core/support/ZorbeTime.h"

namespace Zorbe {

/// Base of the actions that end a chain. Cancelling one leaves the wrapped action alone.
class EndAction : public FollowAction, public virtual IEndAction {
public:
    using FollowAction::FollowAction;
};

/// Base of the actions that queue themselves again until they are cancelled. The first run is due at once.
class RecurringAction : public EndAction {
public:
    RecurringAction(Wrapped<> action, Milliseconds timeSpan) : EndAction(std::move(action)), _timeSpan(timeSpan) {}

    /// The interval; only its whole milliseconds count.
    Milliseconds TimeSpan() const { return _timeSpan; }
    void SetTimeSpan(Milliseconds timeSpan) { _timeSpan = timeSpan; }

    bool CanInvoke() const override;
    void Cancel() override;

protected:
    bool IsCancelled() const { return _cancel; }
    /// Queues the next run for one interval from now.
    void ScheduleNext();

private:
    std::atomic<std::int64_t> _invokableTime = ZorbeTime::CurrentTimeMillis();
    std::atomic<bool> _cancel = false;
    std::atomic<Milliseconds> _timeSpan;
};

/// Recurs with a fixed delay: the interval begins when a run has ended.
class RepeatAction : public RecurringAction {
public:
    using RecurringAction::RecurringAction;

    void Invoke() override;
};

/// Recurs at a fixed rate: the interval begins when a run does, so slow runs overlap.
class ScheduleAction : public RecurringAction {
public:
    using RecurringAction::RecurringAction;

    void Invoke() override;
};

}  // namespace Zorbe
