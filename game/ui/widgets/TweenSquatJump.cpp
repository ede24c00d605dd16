/*
 * Builds the whole jump as one sequence of overlapping scale and move tweens, timed as fractions
 * of `_duration`. A rectangle must be set, by the scene or `SetData`, before `Play` runs, which
 * `OnEnable` may do by itself.
 */
#include "game/ui/widgets/TweenSquatJump.h"

#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

void TweenSquatJump::SetData(RectTransform& rect, const Vec3& targetPosition, std::function<void()> onComplete) {
    _rectTransform = &rect;
    _targetPosition = targetPosition;
    _OnComplete = std::move(onComplete);
}

void TweenSquatJump::Play() {
    SceneObject& jumper = _rectTransform->Object();
    const Vec3 scale = jumper.LocalScale();
    const Vec3 squat(_squatAmount, -_squatAmount, 0);
    const float d = _duration;
    // Overwrites the stored target, so that the fall ends where the jump began.
    if (_isInPlace) _targetPosition = jumper.Position();

    const std::string id = TweenId(ID, *this);
    Tweens::Kill(id);
    // With a duration of 1: squat until 0.1, stretch until 0.4, rise from 0.36 to 0.7, swell from
    // 0.55 to 0.65, fall from 0.86 to 1. The scale settles from 0.82 to 1.02, just after landing.
    TweenSequence(*this)
        .Insert(0, Tweens::Scale(jumper, scale + squat, 0.1f * d))
        .Insert(0.1f * d, Tweens::Scale(jumper, scale - squat, 0.3f * d))
        .Insert(0.36f * d, Tweens::Move(jumper, jumper.Position() + kUp * _jumpPower, 0.34f * d))
        .Insert(0.55f * d, Tweens::Scale(jumper, scale + _additionalScale, 0.1f * d))
        .Insert(0.82f * d, Tweens::Scale(jumper, scale, 0.2f * d))
        .Insert(0.86f * d, Tweens::Move(jumper, _targetPosition, 0.14f * d))
        .SetId(id)
        .SetLoops(_isLoop ? kLoopForever : 1)
        .SetEase(_easing)
        .OnComplete([this] {
            if (_OnComplete) _OnComplete();
        });
}

void TweenSquatJump::OnEnable() {
    if (_isPlayOnAwake) Play();
}

}  // namespace Game
