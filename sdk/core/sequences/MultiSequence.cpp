#include "sdk/core/sequences/MultiSequence.h"

#include <algorithm>

namespace Zorbe {

Steps MultiSequence::WaitOne() {
    return RunUntilOneIsDone({shared_from_this(), this});
}

Steps MultiSequence::RunUntilOneIsDone(std::shared_ptr<MultiSequence> group) {
    while (std::ranges::none_of(group->_sequences, &ISequence::Done) && group->MoveNext()) co_yield {};
    group->CancelMembers();
}

Steps MultiSequence::Enumerator() {
    while (true) {
        bool anyStepped = false;
        for (const auto& sequence : _sequences) {
            const bool isRunning = !sequence->Done();
            if (isRunning) sequence->MoveNext();
            anyStepped |= isRunning;
            // A member that had failed before its turn counts too; one that was cancelled is just done.
            const std::exception_ptr exception = sequence->Exception();
            if (exception && (isRunning || !IsCancellation(exception))) std::rethrow_exception(exception);
        }
        if (!anyStepped) co_return;
        co_yield {};
    }
}

void MultiSequence::OnException(std::exception_ptr exception) {
    CancelMembers();
    if (!IsCancellation(exception)) Sequence::OnException(exception);
}

void MultiSequence::CancelMembers() {
    for (const auto& sequence : _sequences) sequence->Cancel();
}

}  // namespace Zorbe
