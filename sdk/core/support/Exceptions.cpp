/*
 * Turns captured exceptions into text by rethrowing them and letting the catch clauses sort them.
 * Wrappers are opened recursively, so an aggregate inside an invocation failure still ends in its
 * innermost messages.
 */
#include "sdk/core/support/Exceptions.h"

namespace Zorbe {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::vector<std::string> UnwrappedMessages(const std::exception_ptr& exception) {
    std::vector<std::string> messages;
    try {
        // A null pointer throws nothing and so gives no messages. Likewise, a wrapper around null
        // adds no line.
        if (exception) std::rethrow_exception(exception);
    } catch (const AggregateException& aggregate) {
        for (const auto& inner : aggregate.innerExceptions) {
            for (std::string& message : UnwrappedMessages(inner)) messages.push_back(std::move(message));
        }
    } catch (const TargetInvocationException& invocation) {
        messages = UnwrappedMessages(invocation.innerException);
    } catch (...) {
        messages.push_back(MessageOf(exception));
    }
    return messages;
}

}  // namespace Zorbe
