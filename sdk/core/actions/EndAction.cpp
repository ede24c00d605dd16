/*
 * Recurring actions put themselves back on the queue around each run, and CanInvoke holds them
 * there until the next due time.
 */
#include "sdk/core/actions/EndAction.h"

namespace Zorbe {

bool RecurringAction::CanInvoke() const {
    return _invokableTime <= ZorbeTime::CurrentTimeMillis() && EndAction::CanInvoke();
}

void RecurringAction::Cancel() {
    _cancel = true;
    EndAction::Cancel();
}

void RecurringAction::ScheduleNext() {
    _invokableTime = ZorbeTime::CurrentTimeMillis() + static_cast<std::int64_t>(TimeSpan().count());
    Schedule();
}

void RepeatAction::Invoke() {
    if (IsCancelled()) return;
    BaseAction().Invoke();
    ScheduleNext();
}

void ScheduleAction::Invoke() {
    if (IsCancelled()) return;
    // Queued before the work, so a base action that throws still recurs.
    ScheduleNext();
    BaseAction().Invoke();
}

}  // namespace Zorbe
