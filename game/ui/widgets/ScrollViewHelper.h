#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "game/core/Prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
}  // namespace Engine

namespace Game {

/// Brings a point or an item to the middle of a scroll view. Points are in the content's space, from its lower left
/// corner. The routines run in real time, `speed` times a second, and must not outlive the view.
namespace ScrollViewHelper {

/// The normalised position that centres it, as far as the content allows.
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 point);
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const RectTransform& item);

void FocusAtPoint(ScrollView& view, Vec2 point);
void FocusOnItem(ScrollView& view, const RectTransform& item);

Routine EaseToScrollPosition(ScrollView& view, Vec2 target, float speed);
Routine FocusAtPointOverTime(ScrollView& view, Vec2 point, float speed);
Routine FocusOnItemOverTime(ScrollView& view, const RectTransform& item, float speed);

}  // namespace ScrollViewHelper

}  // namespace Game
