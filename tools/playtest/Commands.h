#pragma once

#include <functional>

#include "engine/base/json/JsonValue.h"
#include "tools/playtest/Arguments.h"
#include "tools/playtest/Session.h"

namespace Playtest {

/// A command whose arguments have been read. It may add members to the answer.
using Action = std::function<void(Session& session, JsonValue& answer)>;

/// Reads the arguments of the command of that name. Throws `Failure` when there is no such command.
Action ParseCommand(std::string_view name, Arguments& arguments);

}  // namespace Playtest
