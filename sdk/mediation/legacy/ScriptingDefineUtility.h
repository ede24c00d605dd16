#pragma once

#include <string_view>

namespace Zorbe {

/// Lets older applications that switch the SDK's build symbols still compile. A running program cannot change its
/// symbols, so both operations do nothing.
struct ScriptingDefineUtility {
    static void Add(std::string_view /*define*/) {}
    static void Remove(std::string_view /*define*/) {}
};

}  // namespace Zorbe
