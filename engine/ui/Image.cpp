/*
 * Draws a sprite or a plain rectangle, whole or in part. Draw settles the rectangle and the
 * colour, and returns early when nothing would show. A partial straight fill draws the whole image
 * under a clip, so the picture is cut and not squeezed. A partial radial fill has a draw call of
 * its own, which takes no account of the mode.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
    // At an amount of 0.25, a rectangle 200 wide hides 150, which FromLeft takes off the right
    // end.
    const Vec2 hidden = rect.Size() * (1 - amount);
    if (fill == Image::Fill::FromLeft) rect.max.x -= hidden.x;
    if (fill == Image::Fill::FromRight) rect.min.x += hidden.x;
    if (fill == Image::Fill::FromBottom) rect.max.y -= hidden.y;
    if (fill == Image::Fill::FromTop) rect.min.y += hidden.y;
    return rect;
}

}  // namespace

Image::Image(Sprite sprite, const Color& color) : _sprite(std::move(sprite)), _color(color) {
    takesTouches = true;
}

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite.Size());
}

void Image::Draw(DrawList& list, const Affine& place, float groupAlpha) {
    const Rect rect = DrawnRect();
    const Color color = _color.WithAlpha(_color.a * groupAlpha);
    if (_fillAmount == 0 || !list.IsVisible(place, rect)) return;

    // Exact comparisons with 0 and 1 work here because SetFillAmount clamps to those very values.
    if (_fillAmount == 1) {
        DrawWhole(list, place, rect, color);
    } else if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        list.DrawRadial(_sprite, place, rect, color, _fillAmount, 90, fill == Fill::Clockwise);
    } else {
        list.PushClip(place.Bounds(FilledPart(rect, fill, _fillAmount)));
        DrawWhole(list, place, rect, color);
        list.PopClip();
    }
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetRect().LocalRect();
    if (!preservesAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite.Size();
    // The smaller ratio decides: a sprite of 100 by 50 in a rectangle of 300 by 100 has ratios 3
    // and 2, and is drawn at 200 by 100.
    const Vec2 half = _sprite.Size() * std::min(room.x, room.y) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

void Image::DrawWhole(DrawList& list, const Affine& place, const Rect& rect, const Color& color) const {
    if (!_sprite) {
        list.DrawQuad(place, rect, color);
    } else if (mode == Mode::Tiled) {
        list.DrawTiled(_sprite, place, rect, color, borderScale);
    } else if (mode == Mode::Sliced && _sprite.HasBorders() && !preservesAspect) {
        list.DrawSliced(_sprite, place, rect, color, borderScale);
    } else {
        list.DrawSprite(_sprite, place, rect, color);
    }
}

}  // namespace Engine
