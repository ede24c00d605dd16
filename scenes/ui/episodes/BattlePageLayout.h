#pragma once

#include <string>

#include "engine/base/Math.h"
#include "scenes/Prelude.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {
class BattleScreen;
}

namespace Scenes {

/// Fills the main menu's battle page.
BattleScreen& BuildBattleScreen(RectTransform& page);

/// A button that leafs through the episodes, at the right edge of its parent if it goes forward and else at the left.
Button& EpisodeArrow(RectTransform& parent, std::string name, bool goesForward, float y);
/// The capsule with an episode's crown factor.
Text& CrownFactor(RectTransform& parent, Vec2 anchor, Vec2 position);

}  // namespace Scenes
