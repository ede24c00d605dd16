/*
 * Lays children out in two rounds. The first pins them at their own sizes, after which the group
 * is fitted to its content; the second moves a cursor along the axis and gives each child its
 * final size and place. The inner size is read again in between because fitting may change it.
 */
#include "engine/ui/LinearLayout.h"

namespace Engine {

void LinearLayout::Arrange(std::span<RectTransform* const> children) {
    const auto count = static_cast<float>(children.size());
    const float gaps = spacing * std::max(count - 1, 0.0f);
    float length = InnerSize()[_axis];
    if (!sharesLength) {
        length = gaps;
        for (const RectTransform* child : children) length += child->Size()[_axis];
    }

    // Pinned first, so that a child which still fills the group does not grow along with it.
    for (RectTransform* child : children) PlaceChild(*child, Vec2(0), child->Size());
    FitContent(_axis, length);

    const Vec2 inner = InnerSize();
    const int across = 1 - _axis;
    float cursor = Aligned(inner - length)[_axis];
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        // Three children sharing a length of 320 with a spacing of 10 have gaps of 20 and get 100
        // each. Without children the loop does not run, so nothing is divided by zero.
        if (sharesLength) size[_axis] = (length - gaps) / count;
        if (stretchesAcross) size[across] = inner[across];
        Vec2 corner = Aligned(inner - size);
        corner[_axis] = cursor;
        PlaceChild(*child, corner, size);
        cursor += size[_axis] + spacing;
    }
}

}  // namespace Engine
