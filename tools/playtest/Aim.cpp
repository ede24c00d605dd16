/*
 * Turns a target into the pixel to touch. `AimAt` returns a given point as it is, then tries the
 * matches where they stand, and scrolls only when each of them has an obstacle. `Obstacle` makes
 * that decision with the pointer router's own hit test, and the reason it gives ends up in the
 * `Failure`.
 */
#include "tools/playtest/Aim.h"

#include <fmt/format.h>

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"

namespace Playtest {
namespace {

bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    return object && (object == ancestor || IsWithin(object->Parent(), ancestor));
}

// Tests the centre alone, so a control that is half scrolled out can still count as in view. Clips
// are compared in canvas units and the play area in pixels, hence the conversion for the clips
// only.
bool IsInView(const Sight& sight) {
    const PlayArea area = PlayArea::Current();
    const Vec2 point = FlipY(sight.rect.Centre());
    for (const SceneObject* above = sight.object->Parent(); above; above = above->Parent()) {
        const auto* clip = above->Get<RectClip>();
        if (clip && !clip->GetRect().WorldRect().Contains(area.ToCanvas(point))) return false;
    }
    return area.pixels.Contains(point);
}

/// The control that the object is, or is a part of.
const SceneObject* ControlAround(const SceneObject* object) {
    while (object && !object->Get<ClickHandler>() && !object->Get<PressHandler>()) object = object->Parent();
    return object;
}

// The object's place in the canvas walk. One that the walk does not list gets the number of items,
// which is greater than any listed place.
int DepthOf(const SceneObject& object) {
    CanvasWalker walker;
    const auto items = walker.Walk();
    return static_cast<int>(std::ranges::find(items, object.Get<RectTransform>(), &CanvasItem::rect) - items.begin());
}

/// Why a finger on its centre would miss it; nothing when it would not.
std::optional<std::string> Obstacle(const Sight& sight) {
    if (!IsInView(sight)) return "is out of reach";
    const SceneObject* hit = PointerRouter::Current().HitTest(FlipY(sight.rect.Centre()));
    if (IsWithin(hit, sight.object)) return std::nullopt;

    const SceneObject* control = ControlAround(sight.object);
    // A touch that lands on another part of the same control still works it, as when the target is
    // a button's label and the hit is its icon.
    if (control && control == ControlAround(hit)) return std::nullopt;
    // Only what comes later in the walk is named as a cover. A hit on something earlier means that
    // the touch went past the target, which the checks below explain.
    if (hit && DepthOf(*hit) > sight.depth) return "is covered by " + hit->Path();
    if (App().IsPaused() && !sight.object->RunsWhilePaused()) return "is paused";
    // Asks whether the value is there, not whether it is true. A match without one, such as plain
    // text, may be aimed at although it takes no touches.
    if (sight.interactable) return "takes no touches";
    return std::nullopt;
}

/// Scrolls each list around the object that the player could scroll.
void ScrollTo(const SceneObject& object) {
    const auto* rect = object.Get<RectTransform>();
    for (const SceneObject* above = object.Parent(); rect && above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && view->movesFreely && view->IsRunning()) view->Reveal(*rect);
    }
}

}  // namespace

Vec2 AimAt(const Target& target) {
    if (target.Point()) return *target.Point();
    const std::vector<Sight> matches = target.FindAll();
    for (const Sight& match : matches) {
        if (!Obstacle(match)) return match.rect.Centre();
    }

    // Stands if there are no matches. Otherwise the last obstacle found replaces it.
    std::string problem = "is not visible";
    for (const Sight& match : matches) {
        ScrollTo(*match.object);
        // Scrolling moves the rectangles, so the matches are looked up afresh and this one is
        // found again by its object. If it has gone, the next one gets its turn.
        const auto sights = target.FindAll();
        const auto moved = std::ranges::find(sights, match.object, &Sight::object);
        if (moved == sights.end()) continue;
        const auto obstacle = Obstacle(*moved);
        if (!obstacle) return moved->rect.Centre();
        problem = *obstacle;
    }
    throw Failure(fmt::format("{} {}", target.ToString(), problem));
}

}  // namespace Playtest
