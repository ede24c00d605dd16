/*
 * Declares the builders of the popups for a won episode and for a new chapter.
 */
#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class EpisodeWinPopup;
class NewEpisodePopup;
}  // namespace Game

namespace Scenes {

EpisodeWinPopup& BuildEpisodeWinPopup(RectTransform& canvas);
NewEpisodePopup& BuildNewEpisodePopup(RectTransform& canvas);

}  // namespace Scenes
