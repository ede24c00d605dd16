#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// Builds the first scene: the loading screen and its controller. Throws `AssetError` when a data file is wrong.
void BuildLoaderScene(SceneObject& root);

}  // namespace Scenes
