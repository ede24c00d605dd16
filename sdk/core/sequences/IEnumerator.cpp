/*
 * Wraps the frame of a coroutine that returns `Steps` in an enumerator, and lets an engine routine
 * drive any enumerator frame by frame. The promise records a yielded value or an exception, which
 * `MoveNext` passes on to its caller.
 */
#include "sdk/core/sequences/IEnumerator.h"

#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/sequences/SeqWrap.h"

namespace Zorbe {
namespace {

class CoroutineEnumerator : public IEnumerator {
public:
    using Frame = std::coroutine_handle<Steps::promise_type>;

    explicit CoroutineEnumerator(Frame frame) : _frame(frame) {}
    ~CoroutineEnumerator() override { _frame.destroy(); }
    // A copy would destroy the same frame a second time.
    CoroutineEnumerator(const CoroutineEnumerator&) = delete;
    CoroutineEnumerator& operator=(const CoroutineEnumerator&) = delete;

    bool MoveNext() override {
        // Resuming a finished coroutine is undefined behaviour.
        if (_frame.done()) return false;
        _frame.resume();
        // Must precede the check below: a coroutine that threw is done as well, and would look
        // like one that ended normally.
        if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
        if (_frame.done()) return false;
        SetCurrent(std::move(_frame.promise().yielded));
        return true;
    }

    void Reset() override { throw ZorbeSdkException("A coroutine cannot be reset"); }

private:
    Frame _frame;
};

}  // namespace

Steps Steps::promise_type::get_return_object() {
    return std::make_shared<CoroutineEnumerator>(CoroutineEnumerator::Frame::from_promise(*this));
}

Routine AsRoutine(Steps steps) {
    // Only a sequence knows how to run what a routine yields.
    const auto wrapper = dynamic_cast<ISequence*>(steps.get()) ? nullptr : std::make_shared<SequenceWrap>(steps);
    if (wrapper) steps = wrapper;
    while (steps->MoveNext()) co_await NextFrame();
    // The wrapper stores a failure instead of throwing it, so a plain routine's exception would be
    // lost without this.
    if (wrapper && wrapper->Failed()) std::rethrow_exception(wrapper->Exception());
}

}  // namespace Zorbe
