#pragma once

#include "game/core/Prelude.h"

/// The scenes and templates: what is built, how it looks and how it is wired. They use the engine's and the game's
/// names as their own.
namespace Scenes {
using namespace Engine;
using namespace Game;
}  // namespace Scenes
