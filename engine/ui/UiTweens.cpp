/*
 * Builds interface tweens out of a getter, a setter and an end value. Where one property is
 * animated, Property binds a pair of member functions; the single-axis move and the scroll need
 * closures of their own.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace Engine::Tweens {
namespace {

// The closures hold the target by reference, so the tween must not run on after the target has
// gone. That is why callers pass the target itself, or its object, as the owner.
template <class Target, class Getter, class Setter, class T>
Tween Property(TweenOwner owner, Target& target, Getter get, Setter set, const T& end, float duration) {
    return Value(
        owner, [&target, get] { return (target.*get)(); }, [&target, set](const T& value) { (target.*set)(value); },
        end, duration);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, const Color& color, float duration) {
    return Property(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration) {
    return Property(rect.Object(), rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                    position, duration);
}

Tween AnchoredMoveX(RectTransform& rect, float x, float duration) {
    const auto get = [&rect] { return rect.AnchoredPosition().x; };
    // Reads y anew at each step, so something else may move the rectangle vertically meanwhile: a
    // step to x 30 with y now 8 writes (30, 8).
    const auto set = [&rect](float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); };
    return Value(rect.Object(), get, set, x, duration);
}

Tween Scroll(ScrollView& view, float position, float duration) {
    const auto get = [&view] { return view.NormalizedPosition()[view.IsVertical() ? 1 : 0]; };
    // Both components get the value, so 0.25 writes (0.25, 0.25) whichever axis scrolls.
    const auto set = [&view](float value) { view.SetNormalizedPosition(Vec2(value)); };
    return Value(view, get, set, position, duration);
}

}  // namespace Engine::Tweens
