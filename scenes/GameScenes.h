#pragma once

#include <vector>

#include "engine/scene/Application.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// The game's scenes by index: the loader, then the game.
std::vector<SceneDefinition> GameScenes();

/// Builds the game scene. It expects the player's data to be loaded, which the loader scene does.
void BuildGameScene(SceneObject& root);

}  // namespace Scenes
