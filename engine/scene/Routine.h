#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

class Component;

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Game time, which follows the time scale. At least one frame passes.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Names a started routine, for stopping it. An id is never used twice.
enum class RoutineId : std::uint64_t { None };

/// The part of a running routine that its nested routines share.
struct RoutineState {
    bool IsStopped() const;

    Component* owner = nullptr;
    std::uint32_t ownerEpoch = 0;
    bool stopped = false;
    Wait wait;
    std::coroutine_handle<> innermost;
};

/// A function that runs across frames. It does nothing until `Component::StartRoutine` takes it or another routine
/// awaits it:
///
///     Routine Door::Open() {
///         co_await Seconds(0.5f);
///         co_await Swing();  // another routine, run to its end
///         while (!_isClear) co_await NextFrame();
///     }
///
/// Take parameters by value, and do not write one as a lambda with captures: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct Nested : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame caller);
        void await_resume() const;

        Frame frame;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            state->wait = wait;
            state->innermost = Frame::from_promise(*this);
            return {};
        }
        Nested await_transform(Routine&& routine) { return {{}, routine._frame}; }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace Engine
