#pragma once

#include <span>
#include <vector>

#include "engine/ui/Widget.h"

namespace Engine {

/// Places the active children of its object, and again in the layout phase of any frame in which they or their sizes
/// have changed. It sets their anchors and positions and leaves their pivots and scales alone.
class LayoutGroup : public Widget {
public:
    /// Lays out every group on the object and below it now, active or not, so that positions can be read.
    static void ForceLayout(SceneObject& root);
    /// Lays out those of the groups in which something has changed.
    static void ArrangeUntilStable(std::span<LayoutGroup* const> groups);

    // Set by the scene.
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::kCentre;
    /// Resizes the group around its children: a row in width, a column or grid in height.
    bool fitsContent = false;

protected:
    virtual void Arrange(std::span<RectTransform* const> children) = 0;

    /// The size inside the padding.
    Vec2 InnerSize() const;
    /// Resizes the group along an axis (0 is x) around content of that length, if it is to fit its content.
    void FitContent(int axis, float length);
    /// `corner` is the child's top left corner, measured right and down from that of the padding.
    void PlaceChild(RectTransform& child, Vec2 corner, Vec2 size) const;
    /// The offset, right and down, that aligns something with that much room to spare.
    Vec2 Aligned(Vec2 spare) const { return spare * Vec2(alignment.x, 1 - alignment.y); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    bool ArrangeIfChanged();
    /// Changes with the sizes, the order and the activity of the children.
    std::uint64_t Fingerprint() const;

    std::vector<RectTransform*> _children;
    std::uint64_t _arrangedFingerprint = 0;
};

}  // namespace Engine
