#pragma once

#include "engine/scene/Template.h"
#include "game/core/config/UnitData.h"
#include "scenes/Prelude.h"

namespace Game {
class EntityView;
}

namespace Scenes {

/// The template of an entry of the unit table, which must outlive it. Throws for a type that has no design.
Template<EntityView> UnitTemplate(const UnitData& unit);

}  // namespace Scenes
