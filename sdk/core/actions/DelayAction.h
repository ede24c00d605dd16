#pragma once

#include "sdk/core/actions/ChainAction.h"
#include "sdk/core/support/ZorbeTime.h"

namespace Zorbe {

/// Not ready until a delay has passed, counted from its construction rather than from its scheduling.
template <class T = void>
class DelayAction;

template <>
class DelayAction<void> : public ChainAction {
public:
    DelayAction(Wrapped<> action, Milliseconds delayTime) : ChainAction(std::move(action)), _delayTime(delayTime) {}

    bool CanInvoke() const override {
        return Milliseconds(ZorbeTime::CurrentTimeMillis() - _createTime) >= _delayTime && ChainAction::CanInvoke();
    }

private:
    std::int64_t _createTime = ZorbeTime::CurrentTimeMillis();
    Milliseconds _delayTime;
};

template <class T>
class DelayAction : public TypedChainAction<T, DelayAction<>> {
public:
    DelayAction(Wrapped<T> action, Milliseconds delayTime)
        : TypedChainAction<T, DelayAction<>>(std::move(action.action), delayTime) {}
};

}  // namespace Zorbe
