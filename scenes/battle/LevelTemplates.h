#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/core/config/LevelLayout.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// For each layout, a template that builds its bricks.
std::vector<Template<>> LevelTemplates(const std::vector<LevelLayout>& layouts);

}  // namespace Scenes
