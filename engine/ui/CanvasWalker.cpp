/*
 * Flattens canvases into a list of rectangles by a depth-first walk that puts parents before their
 * children. Each visit works on its own copy of the item, so pose, clip, alpha and sorting order
 * pass down a branch but not across to siblings. Both walks refill the same vector, so a new walk
 * overwrites what an earlier span showed.
 */
#include "engine/ui/CanvasWalker.h"

#include <typeinfo>

#include "engine/graphics/Affine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

/// For final classes, where comparing types is much cheaper than a dynamic cast.
template <class T>
T* As(Component& component) {
    return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
}

}  // namespace

bool CanvasItem::Contains(Vec2 point) const {
    if (clip.IsEmpty() || !clip.Contains(point)) return false;
    const Affine place = Affine::Of(pose);
    const glm::mat2 axes(place.x, place.y);
    // A zero scale leaves axes that cannot be inverted, so the determinant is tested first and
    // such a rectangle contains no point.
    return glm::determinant(axes) != 0 && rect->LocalRect().Contains(glm::inverse(axes) * (point - place.origin));
}

std::span<const CanvasItem> CanvasWalker::Walk() {
    _items.clear();
    // Among equal orders, the older canvas is drawn first.
    auto& canvases = UiSystem::Current().canvases;
    std::ranges::sort(canvases, {}, &Canvas::InstanceId);
    for (const Canvas* canvas : canvases) VisitRoot(*canvas);
    // The sort is not stable, so the index is needed to keep hierarchy order among equal sorting
    // orders.
    std::ranges::sort(_items, {}, [](const CanvasItem& item) { return std::pair(item.sortingOrder, item.index); });
    return _items;
}

std::span<const CanvasItem> CanvasWalker::Walk(const Canvas& root) {
    _items.clear();
    VisitRoot(root);
    return _items;
}

void CanvasWalker::VisitRoot(const Canvas& root) {
    const SceneObject* parent = root.Object().Parent();
    // Starts from the parent's pose because Visit applies the root's own local pose.
    Visit(root.Object(), {.pose = parent ? parent->WorldPose() : Pose{}, .clip = root.GetRect().WorldRect()});
}

void CanvasWalker::Visit(const SceneObject& object, CanvasItem item) {
    item.rect = nullptr;
    item.pose = item.pose * object.LocalPose();
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (auto* rect = As<RectTransform>(*component)) item.rect = rect;
        if (!component->IsEnabled()) continue;
        // A nested canvas replaces the inherited order; it does not add to it.
        if (const auto* canvas = As<Canvas>(*component)) item.sortingOrder = canvas->SortingOrder();
        if (const auto* group = As<CanvasGroup>(*component)) {
            item.alpha *= group->Alpha();
            item.blocksTouches &= group->BlocksTouches();
        }
        clips |= As<RectClip>(*component) != nullptr;
    }

    // An object without a rectangle is not listed, but its children are still visited.
    if (item.rect) {
        item.index = static_cast<int>(_items.size());
        _items.push_back(item);
    }
    // Done after the item is stored, so a clip limits the children and not its own object.
    if (clips) item.clip = item.clip.Intersection(Affine::Of(item.pose).Bounds(item.rect->LocalRect()));
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) Visit(*child, item);
    }
}

}  // namespace Engine
