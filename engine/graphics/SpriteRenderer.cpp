/*
 * Turns a sprite, its mode and the object's pose into one call on the draw list.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"

namespace Engine {

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // The rectangle below is laid around the pivot, so a negative scale mirrors the picture about
    // its pivot and leaves that in place.
    const Affine place = Affine::Of(Object().DrawnPose()) * Affine::Scale(flip / kCanvasUnitsPerWorldUnit);
    const Vec2 extent = mode == Mode::Simple ? sprite.Size() : size * kCanvasUnitsPerWorldUnit;
    // With the pivot in the middle, a sliced size of 2 world units gives an extent of 270 and runs
    // from -135 to 135.
    const Rect rect{-sprite.Pivot() * extent, (1.0f - sprite.Pivot()) * extent};
    const Color tint = color * Tint();

    list.SetOrder(DrawLayer::World, sortingOrder);
    switch (mode) {
        case Mode::Simple: return list.DrawSprite(sprite, place, rect, tint);
        case Mode::Sliced: return list.DrawSliced(sprite, place, rect, tint);
        case Mode::Tiled: return list.DrawTiled(sprite, place, rect, tint);
    }
}

}  // namespace Engine
