#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Everything in the interface stands under a canvas, and is drawn and touched in hierarchy order within its canvas's
/// sorting order. The outermost canvas covers the play area, whose bottom left is the origin. A nested one only
/// gives its branch an order of its own; clips and groups above it still apply.
class Canvas final : public Widget, public Drawable {
public:
    explicit Canvas(int sortingOrder = 0) : Drawable(this), _sortingOrder(sortingOrder) {}

    /// Higher orders lie on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsRoot() const;
    /// Brings the rectangle of a root canvas up to date with the screen.
    void FitToPlayArea();

    void Draw(DrawList& list) override;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    int _sortingOrder;
};

}  // namespace Engine
