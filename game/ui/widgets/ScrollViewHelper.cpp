/*
 * Turns a point or an item into a normalised scroll position, then applies it at once or eases
 * towards it. The item versions convert the item's centre to a content point and share the rest of
 * the sum. The timed versions work out their target once, when called, so later layout changes are
 * not followed.
 */
#include "game/ui/widgets/ScrollViewHelper.h"

#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

namespace Game {

Vec2 ScrollViewHelper::CalculateFocusedScrollPosition(const ScrollView& view, Vec2 point) {
    const RectTransform& content = view.Content();
    const Vec2 scale = content.Object().LocalScale();
    const Vec2 viewport = content.Parent()->Size();
    const Vec2 travel = content.Size() * scale - viewport;

    Vec2 position = view.NormalizedPosition();
    const int axis = view.IsHorizontal() ? 0 : 1;
    // A content of 1000 in a viewport of 400 can travel 600, so point 500 gives (500 - 200) / 600
    // = 0.5, and point 100 is clamped to 0. Content that fits has no travel to divide by and keeps
    // its position.
    if (travel[axis] > 0) position[axis] = Clamp01((point[axis] * scale[axis] - viewport[axis] / 2) / travel[axis]);
    return position;
}

Vec2 ScrollViewHelper::CalculateFocusedScrollPosition(const ScrollView& view, const RectTransform& item) {
    const RectTransform& content = view.Content();
    const Vec3 onCanvas = item.Object().WorldPose().TransformPoint(Vec3(item.LocalRect().Centre(), 0));
    const Vec2 inContent = content.Object().WorldPose().InverseTransformPoint(onCanvas);
    // Local points count from the pivot; this shifts them to the lower left corner. With size 1000
    // and pivot 0.5, local 0 becomes 500.
    return CalculateFocusedScrollPosition(view, inContent + content.Size() * content.Pivot());
}

void ScrollViewHelper::FocusAtPoint(ScrollView& view, Vec2 point) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, point));
}

void ScrollViewHelper::FocusOnItem(ScrollView& view, const RectTransform& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Routine ScrollViewHelper::EaseToScrollPosition(ScrollView& view, Vec2 target, float speed) {
    const Vec2 start = view.NormalizedPosition();
    // The speed must be above zero or the loop never ends. The ease slows towards the end: halfway
    // through the time, 0.75 of the way is done.
    for (float t = 0; t < 1; t += speed * Time::RealDelta()) {
        view.SetNormalizedPosition(Lerp(start, target, 1 - (1 - t) * (1 - t)));
        co_await NextFrame();
    }
    // The loop leaves before `t` reaches 1, so the exact target is set here.
    view.SetNormalizedPosition(target);
}

Routine ScrollViewHelper::FocusAtPointOverTime(ScrollView& view, Vec2 point, float speed) {
    return EaseToScrollPosition(view, CalculateFocusedScrollPosition(view, point), speed);
}

Routine ScrollViewHelper::FocusOnItemOverTime(ScrollView& view, const RectTransform& item, float speed) {
    return EaseToScrollPosition(view, CalculateFocusedScrollPosition(view, item), speed);
}

}  // namespace Game
