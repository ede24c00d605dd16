#pragma once

#include "sdk/core/actions/ChainAction.h"
#include "sdk/core/hub/ZorbeMain.h"

namespace Zorbe {

/// Not ready until the bootstrap has succeeded.
template <class T = void>
class WaitInit;

template <>
class WaitInit<void> : public ChainAction {
public:
    using ChainAction::ChainAction;

    bool CanInvoke() const override { return ZorbeMain::InitComplete() && ChainAction::CanInvoke(); }
};

template <class T>
class WaitInit : public TypedChainAction<T, WaitInit<>>, public virtual IStartAction<T> {
public:
    explicit WaitInit(Wrapped<T> action) : TypedChainAction<T, WaitInit<>>(std::move(action.action)) {}

    /// Spins until it is ready, so it is not for the main thread, which runs the bootstrap.
    T InvokeAndGet() override {
        this->WaitFor([this] { return this->CanInvoke(); });
        this->Invoke();
        return this->Result();
    }
};

}  // namespace Zorbe
