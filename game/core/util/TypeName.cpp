/*
 * Demangles a type's name and cuts `Game::` from its front only; one inside template arguments
 * stays.
 */
#include "game/core/util/TypeName.h"

#include <string_view>

#include <boost/core/demangle.hpp>

namespace Game {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "Game::";
    const std::string name = boost::core::demangle(type.name());
    return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

}  // namespace Game
