#pragma once

#include <stdexcept>

namespace Zorbe {

/// The library's own failure: a message and nothing else.
class ZorbeSdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zorbe
