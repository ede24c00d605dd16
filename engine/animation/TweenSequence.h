#pragma once

#include "engine/animation/Tween.h"

namespace Engine {

/// A tween that plays other tweens and callbacks along one timeline. Fill it in the frame in which it is made:
///
///     TweenSequence pop(*this);
///     pop.SetId("Pop").OnComplete([this] { Hide(); });
///     pop.Append(Tweens::Scale(icon, 1.2f, 0.1f)).Append(Tweens::Scale(icon, 1, 0.05f));
///
/// Give a member its delay and loops before adding it; one that loops forever plays once. An ease bends the time of the
/// whole sequence: where it overshoots the sequence waits at its end, and each callback still comes once a loop
/// (but not on the way back of a yoyo).
class TweenSequence : public Tween {
public:
    /// An empty sequence, which completes on its first update.
    explicit TweenSequence(TweenOwner owner);

    /// After everything that it holds so far.
    TweenSequence Append(Tween member) const;
    /// At that many seconds from the sequence's start, plus the member's own delay.
    TweenSequence Insert(float time, Tween member) const;
    TweenSequence InsertCallback(float time, Callback callback) const;

    /// The seconds of one loop.
    float Duration() const;
};

}  // namespace Engine
