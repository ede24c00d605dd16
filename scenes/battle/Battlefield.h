#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// Builds the field with its camera, pools and controllers, and gives the configuration its battle templates.
void BuildBattlefield(SceneObject& root);

}  // namespace Scenes
