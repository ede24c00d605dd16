#include "sdk/core/sequences/YieldInstructionSequence.h"

#include "sdk/core/hub/BaseGameObj.h"

namespace Zorbe {
namespace {

Routine RaiseAfter(Wait wait, std::shared_ptr<bool> flag) {
    co_await wait;
    *flag = true;
}

}  // namespace

Steps YieldInstructionSequence::Enumerator() {
    // Shared, because the hub's routine may outlast this sequence.
    const auto flag = std::make_shared<bool>(false);
    BaseGameObj::Instance().StartRoutine(RaiseAfter(_yieldInstruction, flag));
    while (!*flag) co_yield {};
}

}  // namespace Zorbe
