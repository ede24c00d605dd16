/*
 * A press starts a routine that fires `OnHoldAction` after the hold time, and a release before
 * then stops it and fires `OnClickAction` instead, so one press never fires both.
 */
#include "game/ui/widgets/HoldButton.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

void HoldButton::OnPointerDown(const PointerEvent& /*event*/) {
    _currentHoldTime = Time::Now();
    TintTo(holdColor);
    StopRoutine(_holdRoutine);
    _holdRoutine = StartRoutine(AwaitHold());
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    // Must be read before the routine is stopped. The time check also rules out a release after
    // 0.8 seconds whose routine has not resumed yet.
    const bool isTap = IsRoutineRunning(_holdRoutine) && Time::Now() - _currentHoldTime < _holdTime;
    StopRoutine(_holdRoutine);
    TintTo(normalColor);
    if (isTap && !event.isDragging) OnClickAction();
}

Routine HoldButton::AwaitHold() {
    co_await Seconds(_holdTime);
    OnHoldAction();
}

void HoldButton::TintTo(const Color& color) {
    const std::string id = TweenId(TWEEN_TILT_IMG_COLOR, Object());
    Tweens::Kill(id);
    // All images share one id, so a single kill stops the whole previous tint.
    for (Image* image : targetImages) Tweens::Tint(*image, color, tiltTime).SetId(id);
}

}  // namespace Game
