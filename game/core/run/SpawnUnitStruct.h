#pragma once

#include "engine/base/Math.h"
#include "game/core/Enums.h"

namespace Game {

/// A request to put a unit on the field.
struct SpawnUnitStruct {
    EntityUnitType unitType = EntityUnitType::NONE;
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

}  // namespace Game
