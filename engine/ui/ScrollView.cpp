/*
 * Scrolls by moving the content's anchored position, which is the sole record of the offset. A
 * drag fixes `_grip` at its start and turns each finger position into an offset, softened past the
 * ends by `Resisted`. Meanwhile `OnUpdate` measures the speed, and after the release `Coast`
 * spends it or springs back. `SetOffset` is the way to jump, since it keeps a drag in step;
 * `MoveTo` only places the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectClip.h"

namespace Engine {
namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float kInertia = 0.12f;
constexpr float kRestingSpeed = 5;
constexpr float kSpringSeconds = 0.1f;
/// How readily the content follows a finger past its end.
constexpr float kStretch = 0.55f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 20;
constexpr float kUnitsPerNotch = 140;

/// The overshoot that shows for a pull: ever less of it, and never more than the viewport's length.
float Resisted(float pull, float length) {
    // With a length of 1000, a pull of 500 shows 275000 / 1275, about 216.
    return pull * kStretch * length / (std::abs(pull) * kStretch + length);
}

// The inverse of `Resisted`: an overshoot of 216 at length 1000 gives back a pull of about 500.
// The lower bound of 1 keeps the divisor positive when the overshoot reaches the length.
float PullFor(float overshoot, float length) {
    return overshoot * length / (kStretch * std::max(length - std::abs(overshoot), 1.0f));
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const float progress = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return IsVertical() ? Vec2(0, 1 - progress) : Vec2(progress, 1);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetOffset((IsVertical() ? 1 - position.y : position.x) * MaxOffset());
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect box = item.WorldRect();
    const Pose pose = Object().WorldPose();
    const Rect& view = GetRect().LocalRect();
    // How far the item sticks out past the lower end, in the view's own space; `above` is the same
    // for the upper end. An item inside the view yields zero for both and stays put.
    const float below = std::max(view.min[_axis] - pose.InverseTransformPoint(Vec3(box.min, 0))[_axis], 0.0f);
    const float above = std::max(pose.InverseTransformPoint(Vec3(box.max, 0))[_axis] - view.max[_axis], 0.0f);
    SetOffset(std::clamp(Offset() + Sign() * (below - above), 0.0f, MaxOffset()));
}

float ScrollView::Offset() const {
    return Sign() * _content->AnchoredPosition()[_axis];
}

void ScrollView::SetOffset(float offset) {
    // Shifts the grip by the same step, so a drag in progress goes on from the new place. It needs
    // the old offset and so precedes `MoveTo`; `_lastOffset` follows too, or the jump would be
    // measured as speed.
    _grip += offset - Offset();
    _lastOffset = offset;
    _velocity = 0;
    MoveTo(offset);
}

float ScrollView::MaxOffset() const {
    const float length = _content->Size()[_axis] * _content->Object().LocalScale()[_axis];
    return std::max(length - GetRect().Size()[_axis], 0.0f);
}

void ScrollView::OnAttach() {
    Widget::OnAttach();
    Object().Add<RectClip>();
    _content = &GetRect().AddChild("Content");
    // The pivot lies on the docked edge, so content that gains length later grows away from it and
    // the offset stays 0.
    IsVertical() ? _content->DockTop(0) : _content->DockLeft(0);
}

void ScrollView::OnDisable() {
    _velocity = 0;
    // The flag is cleared before the signal, so listeners no longer see a drag, and a later
    // `OnDragEnd` does not report a second release.
    if (std::exchange(_isDragging, false)) onReleased(0);
    if (movesFreely) MoveTo(std::clamp(Offset(), 0.0f, MaxOffset()));
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (_isDragging) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // Blends in a third of the new speed at 60 frames a second; the cap stops frames longer
        // than 50 ms from overshooting it.
        _velocity = Lerp(_velocity, speed, std::min(kSpeedResponse * seconds, 1.0f));
    } else if (movesFreely) {
        Coast(seconds);
    }
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return !_isDragging && std::abs(direction[_axis]) >= std::abs(direction[1 - _axis]);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _isDragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    const float inside = std::clamp(Offset(), 0.0f, MaxOffset());
    // Content caught beyond an end shows a softened overshoot, so the pull behind it is recovered
    // first. `OnDrag` then yields the same offset for the same finger place, and nothing jumps.
    _grip = inside + PullFor(Offset() - inside, ViewLength()) - Along(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const float wanted = _grip + Along(event.position);
    const float inside = std::clamp(wanted, 0.0f, MaxOffset());
    MoveTo(inside + Resisted(wanted - inside, ViewLength()));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    if (std::exchange(_isDragging, false)) onReleased(_velocity);
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!movesFreely || MaxOffset() == 0) return false;
    // A horizontal view heeds both wheel axes, so an ordinary vertical wheel moves it too.
    const float forward = IsVertical() ? -notches.y : notches.x - notches.y;
    SetOffset(std::clamp(Offset() + forward * kUnitsPerNotch, 0.0f, MaxOffset()));
    return true;
}

float ScrollView::Along(Vec2 point) const {
    return Sign() * Object().WorldPose().InverseTransformPoint(Vec3(point, 0))[_axis];
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[_axis] = Sign() * offset;
    _content->SetAnchoredPosition(position);
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    // Beyond half a unit the spring pulls back, starting from the current velocity; a smaller
    // remainder is closed in one step, which also ends the motion.
    if (std::abs(offset - inside) > 0.5f) {
        MoveTo(SmoothDamp(offset, inside, _velocity, kSpringSeconds, seconds));
    } else if (offset != inside) {
        SetOffset(inside);
    } else if (_velocity != 0) {
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // keep about 0.35 each, together 0.12.
        _velocity *= std::pow(kInertia, seconds);
        if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
        MoveTo(offset + _velocity * seconds);
    }
}

}  // namespace Engine
