#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// The debug overlay, and the cheat menu on a canvas of its own, out of reach of the game's input switch.
void BuildDevTools(SceneObject& root);

}  // namespace Scenes
