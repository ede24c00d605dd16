#pragma once

#include "sdk/core/actions/_Action.h"
#include "sdk/core/concurrent/Shared.h"

namespace Zorbe {

/// Base of the actions that do the work of a chain. They are always ready, and remember how their latest run ended.
class StartAction : public _Action, public virtual IStartAction<> {
public:
    std::exception_ptr Exception() const override { return _outcome.Get().exception; }
    bool Done() const override { return _outcome.Get().isDone; }
    bool CanInvoke() const override { return true; }

protected:
    struct Outcome {
        std::exception_ptr exception;
        bool isDone = false;
    };

    /// Does the work, and tells how it ended instead of throwing.
    static Outcome Attempt(const std::function<void()>& work) {
        try {
            work();
            return {.isDone = true};
        } catch (...) {
            return {.exception = std::current_exception()};
        }
    }

    void Record(Outcome outcome) { _outcome.Set(std::move(outcome)); }

private:
    Shared<Outcome> _outcome;
};

/// Gives the start action `Untyped` a result.
template <class T, class Untyped = StartAction>
class TypedStartAction : public Untyped, public virtual IStartAction<T> {
public:
    using Untyped::Untyped;

    T Result() const override { return _result.Get(); }
    T InvokeAndGet() override {
        this->Invoke();
        return Result();
    }

protected:
    void SetResult(T result) { _result.Set(std::move(result)); }

private:
    Shared<T> _result;
};

}  // namespace Zorbe
