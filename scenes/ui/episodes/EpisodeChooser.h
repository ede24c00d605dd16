#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class EpisodeButton;
class EpisodeSelectPopup;
}  // namespace Game

// A way of choosing an episode for a scene that has no carousel. The game's own does not use it.
namespace Scenes {

/// In the middle of its parent; fill it with `SetData`.
EpisodeButton& BuildEpisodeButton(RectTransform& parent);
EpisodeSelectPopup& BuildEpisodeSelectPopup(RectTransform& canvas);

}  // namespace Scenes
