#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Fills rows of equal cells from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = Vec2(0)) : columns(columnCount), cellSize(cell), spacing(gap) {}

    // Set by the scene.
    int columns;
    Vec2 cellSize;
    Vec2 spacing;
    /// Aligns a row that is not full by itself, instead of starting it in the first column.
    bool alignsShortRow = false;

private:
    void Arrange(std::span<RectTransform* const> children) override;
};

}  // namespace Engine
