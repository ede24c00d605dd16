/*
 * Passes control between a routine and those it awaits, which share one state.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"

namespace Engine {

bool RoutineState::IsStopped() const {
    return stopped || owner->_routineEpoch != ownerEpoch;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // An outermost routine has no caller and returns to whoever resumed it. A stopped one does not
    // continue its caller, unless an exception has to be passed up.
    const bool goesOn = promise.caller && (promise.exception || !promise.state->IsStopped());
    return goesOn ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::Nested::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.state = caller.promise().state;
    promise.caller = caller;
    if (promise.state->IsStopped()) return std::noop_coroutine();
    return frame;
}

void Routine::Nested::await_resume() const {
    if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);
}

}  // namespace Engine
