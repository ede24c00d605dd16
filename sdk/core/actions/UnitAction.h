#pragma once

#include <concepts>

#include "sdk/core/actions/StartAction.h"

namespace Zorbe {

template <class T = void>
class UnitAction;

/// Runs a function. Its exception is recorded and goes no further.
template <>
class UnitAction<void> : public StartAction {
public:
    explicit UnitAction(std::function<void()> action) : _action(std::move(action)) {}

    void Invoke() override { Record(Run()); }

protected:
    Outcome Run() const { return Attempt(_action); }

private:
    std::function<void()> _action;
};

/// Runs a function that has a result. Its exception is recorded and also leaves `Invoke`.
template <class T>
class UnitAction : public TypedStartAction<T, UnitAction<>> {
public:
    explicit UnitAction(std::function<T()> action)
        : TypedStartAction<T, UnitAction<>>([this, action = std::move(action)] { this->SetResult(action()); }) {}

    void Invoke() override {
        const auto outcome = this->Run();
        this->Record(outcome);
        if (outcome.exception) std::rethrow_exception(outcome.exception);
    }
};

/// What a chain or end action is built on: another action, or a plain function, which becomes a `UnitAction`.
template <class T = void>
struct Wrapped {
    template <std::derived_from<IContinuableAction<T>> Action>
    Wrapped(std::shared_ptr<Action> action) : action(std::move(action)) {}
    Wrapped(std::invocable auto function) : action(std::make_shared<UnitAction<T>>(std::move(function))) {}

    std::shared_ptr<IContinuableAction<T>> action;
};

}  // namespace Zorbe
