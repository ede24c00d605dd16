#pragma once

#include <atomic>

#include "sdk/core/actions/ChainAction.h"

namespace Zorbe {

/// Runs the wrapped action on the main thread: at once when invoked there, otherwise through `ThreadService`.
template <class T = void>
class MainThreadAction;

template <>
class MainThreadAction<void> : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;

protected:
    /// Invokes it and spins until that run has ended, throwing its exception. False when no main thread is known.
    /// Throws `ZorbeSdkException` when the application has begun to quit before the run ended, or has quit before the
    /// call; a call on the main thread runs it at once, during the quit too.
    bool InvokeAndWait();

private:
    std::atomic<int> _endedRuns = 0;
};

template <class T>
class MainThreadAction : public TypedChainAction<T, MainThreadAction<>> {
public:
    explicit MainThreadAction(Wrapped<T> action) : TypedChainAction<T, MainThreadAction<>>(std::move(action.action)) {}

    /// Waits for the main thread to run it. False when no main thread is known.
    bool TryInvoke(T& result) override {
        const bool hasRun = this->InvokeAndWait();
        result = hasRun ? this->Result() : T{};
        return hasRun;
    }
};

}  // namespace Zorbe
