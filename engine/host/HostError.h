#pragma once

#include <stdexcept>

namespace Engine {

/// The machine lacks something that showing the game needs. The message is one line, fit for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
