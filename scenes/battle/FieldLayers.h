#pragma once

#include <string_view>

#include "engine/physics/Layers.h"
#include "scenes/Prelude.h"

namespace Scenes {

// The physics layers of the bodies on the field. Shots and blades name their own two.
inline constexpr std::string_view kAllyLayer = "Ally";
inline constexpr std::string_view kEnemyLayer = "Enemy";
inline constexpr std::string_view kBrickLayer = "Brick";

/// Bodies push each other; shots and blades touch the other side and bricks.
void DefineFieldLayers();

/// Where a side's opponents are.
LayerMask OpponentsOf(bool ally);

}  // namespace Scenes
