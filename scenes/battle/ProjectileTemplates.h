#pragma once

#include <vector>

#include "game/core/config/BulletConfig.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// What each ranged weapon shoots.
std::vector<BulletConfig::BulletData> ProjectileTemplates();

}  // namespace Scenes
