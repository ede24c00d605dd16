#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A text that is not JSON, or a value that does not fit what it is read into.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string place, std::string reason)
        : std::runtime_error(place.empty() ? reason : place + ": " + reason),
          _place(std::move(place)),
          _reason(std::move(reason)) {}

    /// Like "line 12, units[2].price"; may be empty.
    const std::string& Place() const { return _place; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _place;
    std::string _reason;
};

}  // namespace Engine
