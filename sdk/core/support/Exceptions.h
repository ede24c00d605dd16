#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zorbe {

/// Several failures at once.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : std::runtime_error("Several operations failed"), innerExceptions(std::move(inner)) {}

    std::vector<std::exception_ptr> innerExceptions;
};

/// The failure of a function that was called on someone's behalf.
class TargetInvocationException : public std::runtime_error {
public:
    explicit TargetInvocationException(std::exception_ptr inner)
        : std::runtime_error("The called function failed"), innerException(std::move(inner)) {}

    std::exception_ptr innerException;
};

/// The exception's own message; empty for none.
std::string MessageOf(const std::exception_ptr& exception);

/// The messages of the failures inside the two wrappers above, in order; for any other exception, its own.
std::vector<std::string> UnwrappedMessages(const std::exception_ptr& exception);

}  // namespace Zorbe
