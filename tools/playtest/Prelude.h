#pragma once

#include <stdexcept>

#include "engine/base/Math.h"

namespace Playtest {

using namespace Engine;

/// A command that could not be carried out, or whose check did not hold. The message is one line.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Playtest
