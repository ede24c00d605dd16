/*
 * Carries out the calls on a tween's handle. The handle holds only a slot and a generation; each
 * call looks up the state in the current `TweenSystem` and changes it in place, or does nothing
 * when there is none. The setters return the handle again, so that calls can be chained.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenSystem.h"

namespace Engine {

TweenState* Tween::State() const {
    // Generation 0 marks a handle made without a tween.
    return _generation == 0 ? nullptr : TweenSystem::Current().Find(*this);
}

template <class Change>
Tween Tween::With(Change change) const {
    if (TweenState* state = State()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenState& state) {
        state.ease = ease;
        // A curve left here would take precedence over the named ease.
        state.easeCurve = {};
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& state) { state.easeCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenState& state) { state.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](TweenState& state) {
        // A count of 0 becomes 1, and any negative one means forever.
        state.loops = count < 0 ? kLoopForever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetId(std::string_view id) const {
    return With([=](TweenState& state) { state.id = id; });
}

Tween Tween::From(TweenValue value) const {
    return With([&](TweenState& state) {
        if (state.IsSequence()) return;
        state.startValue = value.channels;
        // Keeps `Start` from reading the present value over this one.
        state.hasStartValue = true;
        state.Show(0);
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& state) { state.isRelative = true; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const TweenState* state = State();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

}  // namespace Engine
