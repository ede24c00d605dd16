#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Routine.h"
#include "game/core/Prelude.h"

namespace Engine {
class Renderer;
}

// How a hit shows, on units and bricks alike.
namespace Game {

/// Turns the body white and fades it back to its colour. Start it on a component of the body's own template.
Routine FlashWhite(Renderer* body, Color baseColor);

/// The whole number on a health label: whatever has some health left shows at least 1.
int ShownHealth(float health);

}  // namespace Game
