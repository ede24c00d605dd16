#pragma once

#include "engine/animation/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;

/// Tweens of the interface. The component owns the tween, except that those of a rectangle belong to its object, like
/// the tweens of its position and scale.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Tint(Graphic& graphic, const Color& color, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration);
Tween AnchoredMoveX(RectTransform& rect, float x, float duration);
/// To a normalised position along the axis that scrolls.
Tween Scroll(ScrollView& view, float position, float duration);

}  // namespace Tweens
}  // namespace Engine
