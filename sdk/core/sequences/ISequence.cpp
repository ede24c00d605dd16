/*
 * Tells a cancellation from other failures by rethrowing the exception and seeing which handler
 * catches it. Null must not be rethrown and gives false.
 */
#include "sdk/core/sequences/ISequence.h"

namespace Zorbe {

bool IsCancellation(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        return false;
    } catch (const SequenceCancelException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Zorbe
