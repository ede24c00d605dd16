#pragma once

#include "engine/base/json/JsonValue.h"
#include "tools/playtest/Session.h"

namespace Playtest {

/// The answer to `state`. Until the game's scene is there, the lists are empty and the run's values null.
JsonValue DescribeState(const Session& session);

}  // namespace Playtest
