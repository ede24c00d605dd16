/*
 * Turns a press into a UI event, reporting the placement's enumerator name as the screen.
 */
#include "game/monetization/analytics/UIButtonTracking.h"

#include "game/monetization/analytics/AppTrackingEvent.h"

namespace Game {

void UIButtonTracking::OnPointerDown(const PointerEvent&) {
    AppTrackingEvent::PushEvent_UITrack(EnumName(placement), btnName);
}

}  // namespace Game
