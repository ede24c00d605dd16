/*
 * Finds out what the player can see at this moment. LookAround has a Survey walk the scene's
 * hierarchy and then adds the immediate labels. The survey first indexes the canvas items by
 * object; an object found there is measured in canvas units against its clip, and one outside it
 * through the main camera against the play area. Both ways end in a window rectangle, and the
 * flags handed down the walk tell children whether they are in a list and whether the filter took
 * something above them.
 */
#include "tools/playtest/Sight.h"

#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateGui.h"
#include "engine/graphics/PlayArea.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Playtest {
namespace {

constexpr float kFaintest = 0.004f;
/// How far, in canvas units, something must reach into view. A neighbouring page only touches the edge.
constexpr float kSliver = 1;

Rect ToWindow(const Rect& screenRect) {
    // Flipping swaps top and bottom, so each new corner takes its y from the opposite one. In a
    // window 100 high, y from 10 to 30 becomes 70 to 90.
    return {FlipY({screenRect.min.x, screenRect.max.y}), FlipY({screenRect.max.x, screenRect.min.y})};
}

bool ReachesInto(const Rect& box, const Rect& view) {
    // With a view from 0 to 100, a box that starts at 99 is out and one that starts at 98.5 is in.
    return !view.IsEmpty() && glm::all(glm::greaterThan(box.max, view.min + kSliver)) &&
           glm::all(glm::lessThan(box.min, view.max - kSliver));
}

// No value means that the object is no control at all, while false means a control that refuses
// input now.
std::optional<bool> Interactability(const SceneObject& object) {
    if (const auto* control = object.Get<Control>()) return control->IsUsable();
    if (object.Get<PressHandler>() || object.Get<ClickHandler>()) return CanvasGroup::AllowsInput(object);
    return std::nullopt;
}

/// One pass over the scene.
class Survey {
public:
    explicit Survey(const std::function<bool(const SceneObject&)>& filter)
        : _filter(filter), _canvasItems(_walker.Walk()) {
        // The map points into _canvasItems, which stays unchanged for the life of the survey.
        for (const CanvasItem& item : _canvasItems) _itemOf[&item.rect->Object()] = &item;
        for (SceneObject* root : App().GetScene().Roots()) Visit(*root, false, !_filter);
    }

    std::vector<Sight> sights;

private:
    void Visit(SceneObject& object, bool isInList, bool isWanted) {
        if (!object.IsActiveInHierarchy()) return;
        // Once wanted, everything below is wanted too. Without a filter the roots start as wanted,
        // so the empty function is never called.
        isWanted = isWanted || _filter(object);
        if (!isWanted && object.Children().empty()) return;
        const std::size_t first = sights.size();
        const auto item = _itemOf.find(&object);
        const bool isOnCanvas = item != _itemOf.end();
        const auto* view = isOnCanvas ? object.Get<ScrollView>() : nullptr;
        std::optional<Sight> sight;
        // A scroll view is examined even when the filter refuses it, because its children depend
        // on whether it is seen.
        if (isWanted || view) sight = isOnCanvas ? SeeOnCanvas(*item->second, isInList) : SeeInField(object);
        const bool isSeen = sight.has_value();
        if (isSeen && isWanted) sights.push_back(std::move(*sight));

        // The nearest scroll view decides. A pager inside a list turns the flag off again, and a
        // list that is itself scrolled away but still seen keeps it on for its children.
        if (view) isInList = isSeen && view->movesFreely;
        for (SceneObject* child : object.Children()) Visit(*child, isInList, isWanted);
        if (isWanted && !isSeen && !isOnCanvas && sights.size() > first) AddHolder(object, first);
    }

    /// An object that shows nothing itself is where the things under it are.
    void AddHolder(SceneObject& object, std::size_t first) {
        Sight holder{.object = &object, .rect = sights[first].rect, .depth = sights[first].depth};
        for (const Sight& part : std::span(sights).subspan(first)) {
            // Parts that are scrolled away do not stretch the holder's rectangle.
            if (!part.isOnScreen) continue;
            holder.rect = {glm::min(holder.rect.min, part.rect.min), glm::max(holder.rect.max, part.rect.max)};
        }
        // Goes in before its parts, which keeps parents ahead of children as in the hierarchy.
        sights.insert(sights.begin() + static_cast<std::ptrdiff_t>(first), std::move(holder));
    }

    std::optional<Sight> SeeOnCanvas(const CanvasItem& item, bool isInList) const {
        SceneObject& object = item.rect->Object();
        const Rect box = Affine::Of(item.pose).Bounds(item.rect->LocalRect());
        const bool isOnScreen = ReachesInto(box, item.clip);
        if (!isOnScreen && !isInList) return std::nullopt;
        // The product is zero as soon as either axis is scaled to nothing.
        if (item.alpha < kFaintest || item.pose.scale.x * item.pose.scale.y == 0) return std::nullopt;

        Sight sight{.object = &object,
                    .rect = ToWindow(_area.CanvasToScreen().Bounds(box)),
                    .isOnScreen = isOnScreen,
                    .depth = static_cast<int>(&item - _canvasItems.data()),
                    .interactable = Interactability(object)};
        const auto* graphic = object.Get<Graphic>();
        if (graphic && (!graphic->IsEnabled() || graphic->Alpha() < kFaintest)) {
            // An undrawn graphic still counts if it takes input or has children, but its text is
            // not read, so it cannot be found by its label.
            if (!sight.interactable && object.Children().empty()) return std::nullopt;
        } else if (const auto* label = object.Get<Text>()) {
            sight.text = label->GetText();
            sight.plainText = label->PlainText();
        }
        return sight;
    }

    std::optional<Sight> SeeInField(SceneObject& object) const {
        const auto* renderer = object.Get<Renderer>();
        if (!renderer || !renderer->IsEnabled()) return std::nullopt;
        Rect bounds;
        if (const auto* picture = object.Get<SpriteRenderer>()) {
            if (picture->color.a < kFaintest) return std::nullopt;
            // Sprite bounds are in canvas units, and the pose below expects world units.
            bounds = Affine::Scale(Vec2(1 / kCanvasUnitsPerWorldUnit)).Bounds(picture->sprite.Bounds());
        }
        // The pose takes the bounds into the world, and the camera's view takes them on to screen
        // pixels.
        const Rect box = (_view * Affine::Of(object.WorldPose())).Bounds(bounds);
        if (!ReachesInto(box, _area.pixels)) return std::nullopt;

        Sight sight{.object = &object, .rect = ToWindow(box)};
        if (auto* label = object.Get<WorldText>()) {
            if (label->Style().color.a < kFaintest) return std::nullopt;
            sight.text = sight.plainText = label->Text();
        }
        return sight;
    }

    const std::function<bool(const SceneObject&)>& _filter;
    PlayArea _area = PlayArea::Current();
    Affine _view = Camera::MainView();
    // Has to be declared before _canvasItems, whose initialiser calls it.
    CanvasWalker _walker;
    std::span<const CanvasItem> _canvasItems;
    std::unordered_map<const SceneObject*, const CanvasItem*> _itemOf;
};

}  // namespace

bool Sight::Says(std::string_view wanted) const {
    // The raw text must match exactly; only the plain text is trimmed, so "Play" also finds a
    // label that reads " Play ".
    return text && (*text == wanted || Trim(plainText) == wanted);
}

std::vector<Sight> LookAround(const std::function<bool(const SceneObject&)>& filter) {
    std::vector<Sight> sights = Survey(filter).sights;
    for (const ImmediateLabel& label : ImmediateGui::Collect()) {
        sights.push_back({.object = &label.source->Object(),
                          .rect = label.rect,
                          .depth = std::numeric_limits<int>::max(),
                          .text = label.text,
                          .plainText = label.text});
    }
    return sights;
}

Vec2 FlipY(Vec2 point) {
    // It is its own inverse: at a height of 100, 30 becomes 70 and 70 becomes 30.
    return {point.x, App().GetScreen().Size().y - point.y};
}

}  // namespace Playtest
