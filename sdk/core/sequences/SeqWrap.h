#pragma once

#include "sdk/core/sequences/Sequence.h"

namespace Zorbe {

/// Makes a sequence of a plain routine.
template <class T>
class SeqWrap : public Sequence<T> {
public:
    using DropOutHandler = std::function<void(std::exception_ptr)>;

    /// With a handler, failures and cancellations go to it and are not recorded.
    explicit SeqWrap(Steps enumerator, DropOutHandler ifDropOut = {})
        : _ifDropOut(std::move(ifDropOut)), _enumerator(std::move(enumerator)) {}

    Steps EnumeratorT() override { return _enumerator; }

protected:
    void OnException(std::exception_ptr exception) override {
        _ifDropOut ? _ifDropOut(exception) : Sequence<T>::OnException(exception);
    }

private:
    DropOutHandler _ifDropOut;
    Steps _enumerator;
};

/// A `SeqWrap` of a routine that may yield anything.
class SequenceWrap : public SeqWrap<Yielded> {
public:
    using SeqWrap::SeqWrap;
};

}  // namespace Zorbe
