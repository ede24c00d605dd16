/*
 * Yields its members in order and remembers the running one, so that `OnException` can cancel it.
 */
#include "sdk/core/sequences/ChainSequence.h"

namespace Zorbe {

Steps ChainSequence::Enumerator() {
    for (const auto& sequence : _sequences) {
        _runningSequence = sequence.get();
        co_yield sequence;
        // The chain resumes once the member has ended, so its failure is known here.
        if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
    }
}

void ChainSequence::OnException(std::exception_ptr exception) {
    if (_runningSequence) _runningSequence->Cancel();
    if (!IsCancellation(exception)) Sequence::OnException(exception);
}

}  // namespace Zorbe
