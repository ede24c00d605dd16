#pragma once

namespace Engine {}

/// The rules of the game. They use the engine's names as their own.
namespace Game {
using namespace Engine;
}  // namespace Game
