#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class InGameOfferPopup;
class LosePopup;
class PausePopup;
class QuitSessionPopup;
}  // namespace Game

// The popups that interrupt or end a battle.

namespace Scenes {

PausePopup& BuildPausePopup(RectTransform& canvas);
InGameOfferPopup& BuildInGameOfferPopup(RectTransform& canvas);
QuitSessionPopup& BuildQuitSessionPopup(RectTransform& canvas);
LosePopup& BuildLosePopup(RectTransform& canvas);

}  // namespace Scenes
