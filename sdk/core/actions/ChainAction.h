#pragma once

#include "sdk/core/actions/UnitAction.h"

namespace Zorbe {

/// What chain and end actions share: they wrap another action and answer for it.
class FollowAction : public _Action, public virtual IFollowAction<> {
public:
    explicit FollowAction(Wrapped<> baseAction) : _baseAction(std::move(baseAction.action)) {}

    IContinuableAction<>& BaseAction() const { return *_baseAction; }

    std::exception_ptr Exception() const override { return _baseAction->Exception(); }
    bool Done() const override { return _baseAction->Done(); }
    void Invoke() override { _baseAction->Invoke(); }
    bool CanInvoke() const override { return _baseAction->CanInvoke(); }

private:
    std::shared_ptr<IContinuableAction<>> _baseAction;
};

/// Base of the actions that put a condition on another.
class ChainAction : public FollowAction, public virtual IChainAction<> {
public:
    using FollowAction::FollowAction;

    /// Cancels the wrapped action as well as this one.
    void Cancel() override {
        BaseAction().Cancel();
        FollowAction::Cancel();
    }
};

/// Gives the chain action `Untyped` the result of the action that it wraps.
template <class T, class Untyped>
class TypedChainAction : public Untyped, public virtual IChainAction<T> {
public:
    using Untyped::Untyped;

    T Result() const override { return dynamic_cast<const IFAction<T>&>(this->BaseAction()).Result(); }

    bool TryInvoke(T& result) override {
        result = T{};
        if (!this->CanInvoke()) return false;
        this->Invoke();
        result = Result();
        return true;
    }
};

}  // namespace Zorbe
