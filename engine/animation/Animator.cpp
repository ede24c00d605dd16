/*
 * Lays named states over the clips of `ClipPlayer`. The clips are bound in the order of the
 * states, so one index serves for both, and `State()` relies on that. The playing rate is the
 * overall speed times the state's parameters, so it is worked out again whenever the state, a
 * parameter or the speed changes.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

std::optional<std::size_t> IndexOf(const std::vector<AnimatorState>& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<std::size_t>(found - states.begin());
}

}  // namespace

Animator::Animator(AnimatorStates states) : _states(std::move(states)) {
    if (!_states || _states->empty()) throw std::invalid_argument("An animator needs a state");
    for (const AnimatorState& state : *_states) {
        // Checked here so that `OnClipEnd` can follow `next` without meeting an unknown name.
        if (!state.next.empty() && !IndexOf(*_states, state.next)) {
            throw std::invalid_argument("The state " + state.name + " leads to the unknown state " + state.next);
        }
    }
}

Animator::Animator(std::vector<AnimatorState> states)
    : Animator(std::make_shared<const std::vector<AnimatorState>>(std::move(states))) {}

void Animator::SetTrigger(std::string_view name) {
    const auto index = IndexOf(*_states, name);
    if (!index) return Log::Error("The animator of {} has no state {}", Object().Path(), name);
    Play(*index);
    RefreshRate();
}

void Animator::SetFloat(std::string_view name, float value) {
    auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) found = _parameters.insert(found, {std::string(name)});
    // The old value is an optional, and an empty one differs from any float, so the first set
    // always refreshes the rate.
    if (std::exchange(found->value, value) != value) RefreshRate();
}

float Animator::GetFloat(std::string_view name, float fallback) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? fallback : found->value.value_or(fallback);
}

void Animator::SetSpeed(float speed) {
    _speed = speed;
    RefreshRate();
}

void Animator::OnCreate() {
    for (const AnimatorState& state : *_states) Bind(state.clip);
}

void Animator::OnDisable() {
    // The base class goes first because it returns to clip 0; `SetSpeed` below then computes the
    // rate from the first state. The parameters are cleared in between, so they count as 1 there.
    ClipPlayer::OnDisable();
    for (Parameter& parameter : _parameters) parameter.value.reset();
    SetSpeed(1);
}

void Animator::OnClipEnd() {
    if (State().loops) {
        // The state stays the same, and so does its rate; a change of state goes through
        // `SetTrigger`, which refreshes it.
        Play(CurrentClip());
    } else if (!State().next.empty()) {
        SetTrigger(State().next);
    }
}

void Animator::RefreshRate() {
    float rate = _speed;
    // With a speed of 2, one parameter at 0.5 and another not set, the rate is 2 * 0.5 * 1 = 1.
    for (const std::string& name : State().speedParameters) rate *= GetFloat(name, 1);
    SetRate(rate);
}

}  // namespace Engine
