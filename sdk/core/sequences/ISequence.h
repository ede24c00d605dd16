#pragma once

#include <exception>
#include <string>

#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/sequences/IEnumerator.h"

namespace Zorbe {

class SequenceException : public ZorbeSdkException {
public:
    using ZorbeSdkException::ZorbeSdkException;
};

/// What a cancelled sequence holds as its exception.
class SequenceCancelException : public SequenceException {
public:
    explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
        : SequenceException(message) {}
};

bool IsCancellation(const std::exception_ptr& exception);

/// A routine that records its failure instead of throwing it, and can be cancelled and continued.
class ISequence : public IEnumerator {
public:
    virtual std::exception_ptr Exception() const = 0;
    virtual bool Failed() const = 0;
    /// Finished, failed or cancelled.
    virtual bool Done() = 0;
    /// Does nothing once it is done.
    virtual void Cancel() = 0;
    /// Lets a cancelled sequence go on from where it stopped; false for any other.
    virtual bool TryContinue() = 0;
    /// A routine that lasts until this sequence is done, without advancing it.
    virtual Steps Wait() = 0;
};

}  // namespace Zorbe
