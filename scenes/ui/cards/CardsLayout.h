#pragma once

#include "scenes/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class CardDetailsPopup;
class CardsScreen;
class GachaCardPopup;
class NewCardPopup;
}  // namespace Game

namespace Scenes {

/// Fills the main menu's cards page. The rectangle is the room between the top bar and the tabs.
CardsScreen& BuildCardsPage(RectTransform& page);

CardDetailsPopup& BuildCardDetailsPopup(RectTransform& canvas);
GachaCardPopup& BuildGachaCardPopup(RectTransform& canvas);
NewCardPopup& BuildNewCardPopup(RectTransform& canvas);

}  // namespace Scenes
