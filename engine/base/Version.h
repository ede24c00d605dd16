#pragma once

#include <string_view>

namespace Engine {

/// The application's version, as in "1.0.0".
std::string_view Version();

}  // namespace Engine
