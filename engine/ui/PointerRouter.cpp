/*
 * Turns raw input events into presses, clicks, drags and wheel turns for components. Begin records
 * a touch for each finger that hits something, Move may hand it to a drag handler, and End or
 * Cancel closes it through Finish. Components are held by handles and touches by shared pointers,
 * because a handler may destroy objects or cancel touches while it runs. Once a touch is marked as
 * dragging it stays so, which rules out a click.
 */
#include "engine/ui/PointerRouter.h"

#include <ranges>

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// How far a finger moves before it drags, in canvas units.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler* RunningAs(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

bool TakesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& owned) {
        Component* component = owned.get();
        const auto* graphic = RunningAs<Graphic>(component);
        return (graphic && graphic->takesTouches) || RunningAs<PressHandler>(component) ||
               RunningAs<ClickHandler>(component) || RunningAs<DragHandler>(component);
    });
}

/// The running handlers of that kind on one object.
template <class Handler>
void CollectHandlers(const SceneObject& object, std::vector<Handle<Component>>& into) {
    for (const auto& component : object.Components()) {
        if (RunningAs<Handler>(component.get())) into.emplace_back(component.get());
    }
}

/// Those of the nearest object, from this one outward, that has any.
template <class Handler>
std::vector<Handle<Component>> NearestHandlers(const SceneObject* object) {
    std::vector<Handle<Component>> handlers;
    // Stops at the first object with a handler, and all the running handlers of that kind on that
    // object are returned together.
    for (; object && handlers.empty(); object = object->Parent()) CollectHandlers<Handler>(*object, handlers);
    return handlers;
}

/// Those that may take a drag which begins on the object, innermost first.
std::vector<Handle<Component>> DragHandlersAround(const SceneObject* object) {
    std::vector<Handle<Component>> handlers;
    for (; object; object = object->Parent()) {
        // A group that is switched off bars the objects at and below it, but a handler further out
        // can still take the drag.
        if (CanvasGroup::AllowsInput(*object)) CollectHandlers<DragHandler>(*object, handlers);
    }
    return handlers;
}

SceneObject* NearestClickable(const SceneObject* object) {
    const auto handlers = NearestHandlers<ClickHandler>(object);
    // The handlers found all sit on one object, so the first is enough to name it.
    return handlers.empty() ? nullptr : &handlers.front()->Object();
}

/// Calls the handler if it still exists.
template <class Handler, class... Args>
void Tell(const Handle<Component>& component, void (Handler::*hook)(const Args&...), const Args&... args) {
    // Does not ask whether the component is running, so that ups and drag ends still reach one
    // that was disabled meanwhile. An empty handle is passed over.
    if (auto* handler = dynamic_cast<Handler*>(component.Get())) {
        Guarded(&component->Object(), [&] { (handler->*hook)(args...); });
    }
}

Vec2 OnCanvas(Vec2 screenPoint) {
    return PlayArea::Current().ToCanvas(screenPoint);
}

}  // namespace

PointerRouter& PointerRouter::Current() {
    return LaunchState<PointerRouter>();
}

PointerRouter::PointerRouter() {
    App().On(Phase::Input).Add([this] { RouteEvents(); });
}

SceneObject* PointerRouter::HitTest(Vec2 screenPoint) {
    const Vec2 point = OnCanvas(screenPoint);
    // The walk lists the bottom first, so going backwards finds the topmost object. Rectangles
    // that take no touches let the search go on to what lies beneath.
    for (const CanvasItem& item : _walker.Walk() | std::views::reverse) {
        SceneObject& object = item.rect->Object();
        if (!item.blocksTouches || !item.Contains(point) || !TakesTouches(object)) continue;
        // During a pause, an object that does not run then is passed over like one that takes no
        // touches.
        if (!App().IsPaused() || object.RunsWhilePaused()) return &object;
    }
    return nullptr;
}

// Finish takes each touch off the list, which is what brings the loop to its end.
void PointerRouter::CancelTouches() {
    while (!_touches.empty()) Cancel(_touches.back()->event.finger);
}

void PointerRouter::RouteEvents() {
    using Kind = InputEvent::Kind;
    for (const InputEvent& input : App().GetInput().Events()) {
        if (input.kind == Kind::TouchBegan) Begin(input);
        if (input.kind == Kind::TouchMoved) Move(input);
        if (input.kind == Kind::TouchEnded) End(input);
        if (input.kind == Kind::TouchCancelled) Cancel(input.finger);
        if (input.kind == Kind::Wheel) Turn(input);
    }
}

void PointerRouter::Begin(const InputEvent& input) {
    // A touch left over from the same finger is closed first, so its handlers get their up and
    // Find has one match per finger.
    Cancel(input.finger);
    SceneObject* hit = HitTest(input.position);
    if (!hit) return;

    const Vec2 position = OnCanvas(input.position);
    const auto touch = _touches.emplace_back(std::make_shared<Touch>(Touch{{position, position, input.finger}, hit}));
    // Comes before the input check below, since a drag handler outside a switched-off group still
    // hears the touch.
    for (const auto& handler : DragHandlersAround(hit)) Tell(handler, &DragHandler::OnTouchInside);
    // The touch stays on record and can become a drag, but without a press or a clickable it leads
    // to no click.
    if (!CanvasGroup::AllowsInput(*hit)) return;

    touch->clickable = NearestClickable(hit);
    for (const auto& handler : NearestHandlers<PressHandler>(hit)) {
        // A handler may have called off this touch during its down. The rest then get no down, as
        // no up would follow.
        if (touch->event.isDragging) break;
        // Recorded before the call, so that a cancel from inside the handler still sends it an up.
        touch->pressed.push_back(handler);
        Tell(handler, &PressHandler::OnPointerDown, touch->event);
    }
}

void PointerRouter::Move(const InputEvent& input) {
    const auto touch = Find(input.finger);
    if (!touch) return;
    touch->event.position = OnCanvas(input.position);
    if (!touch->event.isDragging) BeginDragIfDue(*touch);
    // Does nothing while no handler has the touch. The move that starts a drag also arrives here,
    // right after OnDragBegin.
    Tell(touch->dragged, &DragHandler::OnDrag, touch->event);
}

void PointerRouter::End(const InputEvent& input) {
    const auto touch = Find(input.finger);
    if (!touch) return;
    touch->event.position = OnCanvas(input.position);
    const SceneObject* hit = touch->hit.Get();
    const bool isStillHeard = std::ranges::all_of(
        touch->pressed, [](const Handle<Component>& handler) { return handler && handler->IsRunning(); });
    // A pressed handler that is gone or stopped, or input switched off during the touch, voids the
    // click. This is set before Finish so that the up already reports it.
    if (!hit || !isStillHeard || !CanvasGroup::AllowsInput(*hit)) touch->event.isDragging = true;
    // Settled before Finish, whose handlers may change what lies under the finger. Clickable
    // objects are compared and not the hits, so sliding from a button's label to its background
    // still counts as a click.
    const bool isClick = !touch->event.isDragging && touch->clickable &&
                         touch->clickable.Get() == NearestClickable(HitTest(input.position));
    Finish(touch);
    // The up may have deactivated the object, and then the click is dropped.
    if (!isClick || !touch->clickable->IsActiveInHierarchy()) return;

    std::vector<Handle<Component>> handlers;
    CollectHandlers<ClickHandler>(*touch->clickable, handlers);
    for (const auto& handler : handlers) Tell(handler, &ClickHandler::OnPointerClick, touch->event);
}

void PointerRouter::Cancel(int finger) {
    if (const auto touch = Find(finger)) {
        touch->event.isDragging = true;
        Finish(touch);
    }
}

void PointerRouter::Turn(const InputEvent& input) {
    // Without a hit there are no handlers, and the wheel does nothing.
    for (const auto& component : DragHandlersAround(HitTest(input.position))) {
        if (RunningAs<DragHandler>(component.Get())->OnWheel(input.scroll)) return;
    }
}

void PointerRouter::BeginDragIfDue(Touch& touch) {
    const Vec2 moved = touch.event.position - touch.event.pressPosition;
    // The distance is measured straight from the press: 12 across and 16 up make exactly 20, which
    // is enough.
    if (glm::length(moved) < kDragThreshold) return;
    for (const auto& component : DragHandlersAround(touch.hit.Get())) {
        // If every handler refuses the direction, the touch stays undecided and the next move asks
        // again.
        if (!RunningAs<DragHandler>(component.Get())->AcceptsDrag(moved)) continue;
        touch.event.isDragging = true;
        touch.dragged = component;
        Tell(component, &DragHandler::OnDragBegin, touch.event);
        // The press ends as soon as the drag begins, not when the finger lifts; its handlers see
        // isDragging set in the up.
        Release(touch);
        return;
    }
}

// Returns a shared pointer, so the touch outlives its removal from the list while a caller still
// works on it.
std::shared_ptr<PointerRouter::Touch> PointerRouter::Find(int finger) const {
    const auto found = std::ranges::find(_touches, finger, [](const auto& touch) { return touch->event.finger; });
    return found == _touches.end() ? nullptr : *found;
}

void PointerRouter::Release(Touch& touch) {
    // The list is emptied before the calls, so a handler that cancels the touch cannot cause a
    // second up.
    for (const auto& handler : std::exchange(touch.pressed, {})) Tell(handler, &PressHandler::OnPointerUp, touch.event);
}

void PointerRouter::Finish(const std::shared_ptr<Touch>& touch) {
    // Removed first, so that a handler that cancels the same finger finds no touch to finish
    // again.
    std::erase(_touches, touch);
    Release(*touch);
    Tell(std::exchange(touch->dragged, {}), &DragHandler::OnDragEnd, touch->event);
}

}  // namespace Engine
