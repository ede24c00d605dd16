/*
 * Moves tweens to a point in time. `Seek` finds the loop and the share of it, `Progress` eases
 * that share, and `Show` either blends a value or, in a sequence, passes the position on to the
 * members, which seek in turn. Thus sequences nest, and they can run backwards for a yoyo.
 */
#include "engine/animation/TweenState.h"

#include <ranges>

#include "engine/scene/Guarded.h"

namespace Engine {

double TweenState::Span() const {
    if (duration <= 0) return 0;
    return loops == kLoopForever ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

void TweenState::Kill() {
    isKilled = true;
    for (const Member& member : members) {
        if (member.tween) member.tween->Kill();
    }
}

void TweenState::AddMember(Member member) {
    duration = std::max(duration, member.end);
    // Members with the same start stay in the order in which they were added.
    members.insert(std::ranges::upper_bound(members, member.start, {}, &Member::start), std::move(member));
}

void TweenState::Seek(double time) {
    const double span = Span();
    // All times before the start count as -1, so repeated seeks there return at once.
    time = time < 0 ? -1 : std::min(time, span);
    if (!IsAlive() || time == std::exchange(_time, time)) return;
    if (time < 0) return IsSequence() ? ShowMembers(-1) : Show(0);
    if (!hasStarted) Start();

    const bool isAtEnd = time == span;
    // With duration 2 and 3 loops, time 5 is loop 2 at share 0.5. At time 6 the subtraction gives
    // loop 2 at share 1, not the start of a fourth. A duration of 0 is always at its end, so it is
    // not divided by.
    const double loopsDone = isAtEnd ? std::max(loops, 1) : time / duration;
    const auto loop = static_cast<std::int64_t>(loopsDone) - isAtEnd;
    EnterLoop(loop);
    Show(Progress(static_cast<float>(loopsDone - static_cast<double>(loop))));
    Call(onUpdate);
    if (isAtEnd && !std::exchange(hasCompleted, true)) Call(onComplete);
}

void TweenState::Show(float progress) {
    if (!IsAlive()) return;
    if (IsSequence()) return ShowMembers(Clamp01(progress) * duration);
    try {
        blend(startValue, isRelative ? startValue + endValue : endValue, progress);
    } catch (...) {
        LogCurrentException(object);
        Kill();
    }
}

void TweenState::Start() {
    hasStarted = true;
    Call(onStart);
    if (IsSequence() || hasStartValue || !IsAlive()) return;
    try {
        startValue = read().channels;
    } catch (...) {
        LogCurrentException(object);
        Kill();
    }
}

float TweenState::Progress(float shareOfLoop) const {
    const float t = IsWayBack(_loop) ? 1 - shareOfLoop : shareOfLoop;
    // A sequence reaches its last callback even under a curve that stops short.
    if (easeCurve.IsEmpty() || (IsSequence() && t == 1)) return Eased(ease, t);
    return easeCurve.Evaluate(t);
}

void TweenState::EnterLoop(std::int64_t loop) {
    // A long frame may pass whole loops. A sequence plays each to its end, so that no callback is
    // lost, then rewinds for the next; a way back starts from the end and needs no rewind.
    while (IsSequence() && _loop < loop && IsAlive()) {
        Show(Progress(1));
        if (IsWayBack(++_loop)) continue;
        ShowMembers(-1);
        Rearm();
    }
    _loop = loop;
}

void TweenState::ShowMembers(float position) {
    const auto seek = [position](const Member& member) {
        // Past its end a member gets its exact span, as a rounded difference might fall short and
        // leave it incomplete.
        member.tween->Seek(position >= member.end ? member.tween->Span() : position - member.start);
    };

    // Backwards the members are undone from the last, so that of two on the same value the earlier has the last word.
    if (position < std::exchange(_position, position)) {
        for (const Member& member : members | std::views::reverse) {
            if (member.tween && IsAlive()) seek(member);
        }
        return;
    }
    for (Member& member : members) {
        // They are sorted by start, so none of the rest has begun either.
        if (member.start > position || !IsAlive()) return;
        if (member.tween) {
            seek(member);
        } else if (!std::exchange(member.wasCalled, true)) {
            Call(member.callback);
        }
    }
}

// Lets callbacks and completions come again in the next loop, at every depth. `hasStarted` stays
// set, so start values are not read again.
void TweenState::Rearm() {
    for (Member& member : members) {
        member.wasCalled = false;
        if (!member.tween) continue;
        member.tween->hasCompleted = false;
        member.tween->_loop = 0;
        member.tween->Rearm();
    }
}

void TweenState::Call(Tween::Callback& callback) {
    if (!callback || !IsAlive()) return;
    // Taken out while it runs, because it may set another in its place.
    Tween::Callback running = std::exchange(callback, nullptr);
    Guarded(object, running);
    // Put back for the next call, unless the callback has set a successor.
    if (!callback) callback = std::move(running);
}

}  // namespace Engine
