#pragma once

#include "game/core/Prelude.h"

namespace Engine {
class Button;
class Dropdown;
class Text;
class TextField;
}  // namespace Engine

/// The hidden tools for the game's developers. They use the engine's and the game's names as their own.
namespace DevTools {
using namespace Engine;
using namespace Game;
}  // namespace DevTools
