#pragma once

#include "tools/playtest/Target.h"

namespace Playtest {

/// The window pixel at which a finger reaches the target: the centre of the first match that nothing covers, after
/// scrolling its lists to it if need be. Throws `Failure` when there is no such match.
Vec2 AimAt(const Target& target);

}  // namespace Playtest
