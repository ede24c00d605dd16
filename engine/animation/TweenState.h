#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tweens.h"

namespace Engine {

/// What a `Tween` handle stands for: a change of one value, or a sequence of members.
struct TweenState {
    /// A tween or a callback on a sequence's timeline.
    struct Member {
        /// With the tween's own delay.
        float start = 0;
        float end = 0;
        TweenState* tween = nullptr;
        Tween::Callback callback;
        bool wasCalled = false;
    };

    bool IsAlive() const { return !isKilled && !owner.IsExpired(); }
    bool IsPlaying() const { return IsAlive() && !hasCompleted; }
    bool IsSequence() const { return !blend; }
    /// The seconds of all its loops, without the delay.
    double Span() const;

    void Kill();
    void AddMember(Member member);
    /// Brings it to that many seconds after its delay; a negative time is before its start.
    void Seek(double time);
    void Show(float progress);

    Handle<const Tracked> owner;
    const SceneObject* object = nullptr;
    std::string id;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve easeCurve;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;

    std::function<TweenValue()> read;
    Tweens::Blend blend;
    Vec4 startValue{0};
    Vec4 endValue{0};
    bool hasStartValue = false;
    bool isRelative = false;

    /// In the order in which they start.
    std::vector<Member> members;
    /// The sequence that drives and keeps this tween.
    TweenState* sequence = nullptr;

    double elapsed = 0;
    bool hasStarted = false;
    bool hasCompleted = false;
    bool isKilled = false;

private:
    void Start();
    bool IsWayBack(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    float Progress(float shareOfLoop) const;
    void EnterLoop(std::int64_t loop);
    void ShowMembers(float position);
    /// Lets its members' callbacks come again.
    void Rearm();
    void Call(Tween::Callback& callback);

    double _time = -1;
    std::int64_t _loop = 0;
    float _position = -1;
};

}  // namespace Engine
