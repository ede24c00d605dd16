#pragma once

#include "engine/animation/Animator.h"
#include "game/core/config/UnitData.h"
#include "scenes/battle/units/UnitDesign.h"

namespace Game {
class WeaponView;
}

namespace Scenes {

/// Builds the weapon that the unit table gives the unit, on the object that is its pivot.
WeaponView& BuildWeapon(SceneObject& hand, const UnitData& unit, const UnitDesign& design, Animator& animator);

}  // namespace Scenes
