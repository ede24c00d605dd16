/*
 * Works out the number of rows, fits the height to them if asked, and then places the cells row by
 * row from one aligned origin.
 */
#include "engine/ui/GridLayout.h"

namespace Engine {

void GridLayout::Arrange(std::span<RectTransform* const> children) {
    const int count = static_cast<int>(children.size());
    const int perRow = std::max(columns, 1);
    // Rounds up: seven children in three columns give three rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;
    // The pitch counts a gap after the last cell too, so one spacing is taken off; the maximum
    // keeps an empty grid from going negative.
    const Vec2 extent = glm::max(pitch * Vec2(perRow, rows) - spacing, 0.0f);
    FitContent(1, extent.y);

    const Vec2 origin = Aligned(InnerSize() - extent);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        Vec2 corner = origin + pitch * Vec2(i % perRow, row);
        // Seven children in three columns leave two cells empty, so at an alignment of 0.5 the
        // last row moves right by one pitch.
        if (alignsShortRow && row == rows - 1) corner.x += Aligned(pitch * Vec2(rows * perRow - count, 0)).x;
        PlaceChild(*children[i], corner, cellSize);
    }
}

}  // namespace Engine
