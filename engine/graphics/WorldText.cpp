/*
 * Draws the label's text block at its object's pose, in the world layer.
 */
#include "engine/graphics/WorldText.h"

#include "engine/graphics/DrawList.h"

namespace Engine {

void WorldText::Draw(DrawList& list) {
    list.SetOrder(DrawLayer::World, sortingOrder);
    // The box is empty, so the alignment works around the object's position itself.
    _block.Draw(list, Affine::Of(Object().DrawnPose()), {}, Tint());
}

}  // namespace Engine
