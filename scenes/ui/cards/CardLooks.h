#pragma once

#include "scenes/ui/kit/Pieces.h"

namespace Game {
class CardInventory;
class CardPreview;
class CardSlot;
}  // namespace Game

// The three ways in which a card is shown. Each dresses a rectangle of `kCardSize`; scale the object for another size.

namespace Scenes {

inline constexpr Vec2 kCardSize{240, 320};

CardInventory& InventoryTile(RectTransform& rect);
CardSlot& SlotTile(RectTransform& rect);
CardPreview& Preview(RectTransform& rect);

}  // namespace Scenes
