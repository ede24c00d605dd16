/*
 * Arranges a group's children only when its fingerprint differs from the one kept after the last
 * arrangement. Enabled groups are listed with the UI system, and ArrangeUntilStable repeats its
 * passes until one changes nothing or the limit is reached. Subclasses decide the positions in
 * Arrange, with FitContent and PlaceChild to turn their measures into rectangles.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiSystem.h"

namespace Engine {

void LayoutGroup::ForceLayout(SceneObject& root) {
    ArrangeUntilStable(root.GetAllInChildren<LayoutGroup>(true));
}

void LayoutGroup::ArrangeUntilStable(std::span<LayoutGroup* const> groups) {
    // Groups resize each other both inward and outward; each pass carries a change through at least one level.
    constexpr int kMostPasses = 8;
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        // The |= still runs the call when the flag is already true, so no group misses its turn in
        // a pass.
        for (LayoutGroup* group : groups) hasChanged |= group->ArrangeIfChanged();
    }
}

bool LayoutGroup::ArrangeIfChanged() {
    if (Fingerprint() == _arrangedFingerprint) return false;
    _children.clear();
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && child->IsActive() && !rect->ignoresLayout) _children.push_back(rect);
    }
    Arrange(_children);
    // Taken again because Arrange may resize the group, which would otherwise look like a new
    // change in the next pass.
    _arrangedFingerprint = Fingerprint();
    return true;
}

Vec2 LayoutGroup::InnerSize() const {
    return GetRect().Size() - PaddingSize();
}

void LayoutGroup::FitContent(int axis, float length) {
    if (!fitsContent) return;
    Vec2 size = GetRect().Size();
    size[axis] = length + PaddingSize()[axis];
    GetRect().SetSize(size);
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 corner, Vec2 size) const {
    // Corners count downward and anchored positions upward: with a top padding of 10, a corner at
    // 20 and a height of 30, the lower edge is at -60.
    const Vec2 lowerLeft(padding.left + corner.x, -padding.top - corner.y - size.y);
    child.Place(Anchor::kTopLeft, lowerLeft + size * child.Pivot(), size, child.Pivot());
}

void LayoutGroup::OnEnable() {
    UiSystem::Current().layouts.push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(UiSystem::Current().layouts, this);
}

std::uint64_t LayoutGroup::Fingerprint() const {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    // The added 1 makes a childless group at revision 0 differ from the initial stored 0, so it is
    // arranged once.
    std::uint64_t hash = GetRect().SizeRevision() + std::uint64_t{1};
    for (const SceneObject* child : Object().Children()) {
        // Multiplying before each addition makes the order of the children count, and not just
        // which ones are there.
        if (child->IsActive()) hash = hash * kPrime + child->InstanceId();
    }
    return hash;
}

}  // namespace Engine
