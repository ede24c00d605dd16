#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

/// An active rectangle of the interface, with all that it inherits from its ancestors.
struct CanvasItem {
    RectTransform* rect = nullptr;
    Pose pose;
    /// The part of the canvas that it may show in.
    Rect clip;
    float alpha = 1;
    int sortingOrder = 0;
    bool blocksTouches = true;
    /// Its place in hierarchy order.
    int index = 0;

    /// Whether the point of the canvas lies in the rectangle and inside the clip.
    bool Contains(Vec2 point) const;
};

/// Lists what is on the canvases, for drawing and for touches. It reuses its memory from one walk to the next.
class CanvasWalker {
public:
    /// Bottom first. Valid until the next walk or a change of the scene.
    std::span<const CanvasItem> Walk();
    /// What is on one root canvas, in hierarchy order.
    std::span<const CanvasItem> Walk(const Canvas& root);

private:
    void VisitRoot(const Canvas& root);
    void Visit(const SceneObject& object, CanvasItem item);

    std::vector<CanvasItem> _items;
};

}  // namespace Engine
