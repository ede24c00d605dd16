/*
 * Builds a timeline out of tweens. Each member is tied to the sequence's state and stored with its
 * start and end, which also stretches the sequence's duration; `Append` is an insertion at that
 * duration.
 */
#include "engine/animation/TweenSequence.h"

#include "engine/animation/TweenSystem.h"

namespace Engine {
namespace {

void RequireUnstarted(const TweenState& tween) {
    if (tween.hasStarted || tween.sequence) {
        throw std::logic_error("Only tweens that have not started and are in no sequence can be put together");
    }
}

}  // namespace

TweenSequence::TweenSequence(TweenOwner owner) : Tween(TweenSystem::Current().Make(owner)) {
    SetEase(Ease::Linear);
}

TweenSequence TweenSequence::Append(Tween member) const {
    return Insert(Duration(), member);
}

TweenSequence TweenSequence::Insert(float time, Tween member) const {
    TweenState* sequence = State();
    TweenState* tween = member.State();
    // Otherwise a member meant for an ended sequence would run on its own.
    if (!sequence) member.Kill();
    if (!sequence || !tween || tween == sequence) return *this;
    RequireUnstarted(*sequence);
    RequireUnstarted(*tween);

    tween->sequence = sequence;
    // An endless member would give the sequence an infinite duration.
    if (tween->loops == kLoopForever) tween->loops = 1;
    // Inserted at 1 with delay 0.5, a tween of 0.2 seconds and 3 loops runs from 1.5 to 2.1.
    const float start = std::max(0.0f, time) + tween->delay;
    sequence->AddMember({.start = start, .end = start + static_cast<float>(tween->Span()), .tween = tween});
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float time, Callback callback) const {
    if (TweenState* sequence = State()) {
        RequireUnstarted(*sequence);
        time = std::max(0.0f, time);
        // A callback beyond the last member lengthens the sequence too.
        sequence->AddMember({.start = time, .end = time, .callback = std::move(callback)});
    }
    return *this;
}

float TweenSequence::Duration() const {
    const TweenState* sequence = State();
    return sequence ? sequence->duration : 0;
}

}  // namespace Engine
