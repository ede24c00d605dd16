#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Enums.h"
#include "scenes/Prelude.h"

namespace Game {
class EntityView;
}

namespace Scenes {

/// How a unit's pictures fit together and what it sounds like; its numbers are in the unit table. Lengths are those of
/// the pictures, in canvas units, with y forward.
struct UnitDesign {
    EntityUnitType type;
    EntityView& (*addView)(SceneObject& root);
    /// Ordinary enemies take their episode's instead.
    Color color;
    /// From the unit's middle to the weapon's pivot.
    Vec2 mount;
    /// From the weapon's pivot to its tip, its muzzle or its load.
    Vec2 point;
    std::string_view attackSound;
    /// How many blades a spinning weapon has, evenly around its pivot.
    int arms = 1;
};

/// Throws for a type that has no pictures.
const UnitDesign& DesignOf(EntityUnitType type);

}  // namespace Scenes
