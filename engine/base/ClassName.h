#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace Engine {

/// The name of a class that is no template, without its namespaces.
inline std::string ClassName(const std::type_info& type) {
    const std::string qualifiedName = "::" + boost::core::demangle(type.name());
    return qualifiedName.substr(qualifiedName.rfind(':') + 1);
}

}  // namespace Engine
