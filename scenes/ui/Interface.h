#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class SceneObject;
}

namespace Scenes {

/// Builds the game's canvas with every screen and popup, and the `PopupControl` that holds them.
void BuildInterface(SceneObject& root);

}  // namespace Scenes
