#pragma once

#include <coroutine>
#include <memory>

#include "engine/scene/Routine.h"
#include "sdk/Namespace.h"
#include "sdk/core/sequences/Yielded.h"

namespace Zorbe {

/// A routine that its caller advances step by step.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    /// Takes one step; false once there is none left.
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
    /// What it produced last.
    const Yielded& Current() const { return _current; }

protected:
    void SetCurrent(Yielded value) { _current = std::move(value); }

private:
    Yielded _current;
};

/// A shared `IEnumerator`. A function that returns one may be written as a coroutine, with a step for each `co_yield`:
///
///     Steps Fetch() {
///         co_yield {};             // waits a step
///         co_yield Seconds(1);     // waits like an engine routine
///         co_yield Log(3);         // another routine or a sequence, run to its end
///         co_yield "done";         // a value
///     }
///
/// It begins at its first step, is finished once it has thrown, and cannot be reset. Take parameters by value.
class Steps : public std::shared_ptr<IEnumerator> {
public:
    struct promise_type {
        // Declared so that this is no aggregate, which would be initialised from the coroutine's arguments.
        promise_type() = default;

        Steps get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Yielded value) {
            yielded = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Yielded yielded;
        std::exception_ptr exception;
    };

    Steps() = default;
    template <std::derived_from<IEnumerator> T>
    Steps(std::shared_ptr<T> routine) : shared_ptr(std::move(routine)) {}
};

/// For `Component::StartRoutine`, or for awaiting in an engine routine: takes a step each frame. A sequence keeps its
/// failure to itself, while the exception of a plain routine is thrown on.
Routine AsRoutine(Steps steps);

}  // namespace Zorbe
