/*
 * Returns the text of the `CROWNMARCH_VERSION` macro, which must be defined when this compiles.
 */
#include "engine/base/Version.h"

namespace Engine {

std::string_view Version() {
    return CROWNMARCH_VERSION;
}

}  // namespace Engine
