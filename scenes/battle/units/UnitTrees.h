#pragma once

#include "engine/ai/Task.h"
#include "game/core/config/UnitData.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// The tasks of a new behaviour tree for this kind of unit.
TaskPtr MakeUnitTree(const UnitData& unit);

}  // namespace Scenes
