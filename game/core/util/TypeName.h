#pragma once

#include <string>
#include <typeinfo>

namespace Game {

/// The type's name as it is written in the code, without the game's namespace: for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Game
