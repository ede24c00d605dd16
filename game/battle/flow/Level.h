#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Game {

/// Marks the root of a level's layout.
class Level final : public Component {};

}  // namespace Game
