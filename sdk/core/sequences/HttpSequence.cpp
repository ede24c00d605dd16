/*
 * Polls a transfer once a step, then throws its failure text or yields the body as the last value.
 */
#include "sdk/core/sequences/HttpSequence.h"

#include "engine/net/Transfer.h"

namespace Zorbe {

Steps HttpSequence::EnumeratorT() {
    Http::Transfer transfer(_request);
    while (!transfer.Poll()) co_yield {};
    if (!transfer.Result().Succeeded()) throw SequenceException(transfer.Result().FailureText());
    co_yield transfer.Result().body;
}

}  // namespace Zorbe
