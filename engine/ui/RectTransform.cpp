/*
 * Derives each rectangle from its parent's by anchors, pivot and size delta. Most setters store
 * these and call `Refresh`, which runs `FitInto` here and down through the children. The position
 * has no field of its own: it lives in the object's local position, and the anchored one is
 * measured from `_anchorPoint`. That point must therefore be current before an anchored position
 * is written.
 */
#include "engine/ui/RectTransform.h"

#include "engine/graphics/Affine.h"

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* rect = object.Get<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

RectTransform* RectTransform::Parent() const {
    return Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
}

// With both anchors on one point the space between them is zero, so the size delta is the size
// itself. `Refresh` comes first because `SetAnchoredPosition` adds to the anchor point that it
// updates.
RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    _anchorMin = _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    return Refresh().SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(const Insets& insets) {
    return StretchBetween(Anchor::kBottomLeft, Anchor::kTopRight, insets);
}

RectTransform& RectTransform::StretchBetween(Vec2 anchorMin, Vec2 anchorMax, const Insets& insets) {
    return Assign(anchorMin, anchorMax, _pivot, {insets.left, insets.bottom}, {-insets.right, -insets.top});
}

// Both anchors lie on the top edge, so the offsets count down from there: a height of 160 under a
// top inset of 10 gives -170 and -10.
RectTransform& RectTransform::DockTop(float height, const Insets& insets) {
    return Assign(Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {insets.left, -insets.top - height},
                  {-insets.right, -insets.top});
}

RectTransform& RectTransform::DockBottom(float height, const Insets& insets) {
    return Assign(Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {insets.left, insets.bottom},
                  {-insets.right, insets.bottom + height});
}

RectTransform& RectTransform::DockLeft(float width, const Insets& insets) {
    return Assign(Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {insets.left, insets.bottom},
                  {insets.left + width, -insets.top});
}

RectTransform& RectTransform::DockRight(float width, const Insets& insets) {
    return Assign(Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {-insets.right - width, insets.bottom},
                  {-insets.right, -insets.top});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return Refresh();
}

// The offsets are worked out with the old pivot before `Assign` stores the new one. At position 0
// and size delta 100, going from pivot 0.5 to 0 keeps the lower offset at -50 and moves the
// position to -50.
RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    return Assign(_anchorMin, _anchorMax, pivot, OffsetMin(), OffsetMax());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(_anchorPoint + position, Object().LocalPosition().z));
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    return Refresh();
}

// Solves the size formula of `FitInto` for the size delta: 300 wide in a parent of 1000 with
// anchors 0 and 1 gives -700.
RectTransform& RectTransform::SetSize(Vec2 size) {
    return SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    return Assign(_anchorMin, _anchorMax, _pivot, min, max);
}

Rect RectTransform::WorldRect() const {
    return Affine::Of(Object().WorldPose()).Bounds(_rect);
}

void RectTransform::OnParentChanged() {
    // The move has already decided where the object stands.
    _anchorPoint = AnchorPointIn(ParentRect());
    // The anchor point already fits the new parent, so this changes the size but does not shift
    // the object.
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->_rect : Rect{};
}

// The parent's rectangle is measured from its own pivot, hence the start at `min`. A centred
// parent 400 wide begins at -200; anchors 0 and 1 with pivot 0.5 then give 0.
Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// Reverses `OffsetMin` and `OffsetMax`. Offsets of 20 and -20 give a size delta of -40 and, at
// pivot 0.5, a position of 0.
RectTransform& RectTransform::Assign(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offsetMin, Vec2 offsetMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _sizeDelta = offsetMax - offsetMin;
    return Refresh().SetAnchoredPosition(offsetMin + _sizeDelta * _pivot);
}

RectTransform& RectTransform::Refresh() {
    RectTransform* parent = Parent();
    const std::uint32_t revision = _sizeRevision;
    FitInto(parent ? parent->_rect : Rect{});
    // `FitInto` leaves the parent's revision alone, since a parent that is refitting its children
    // has already raised its own. A change that starts here has to be reported upward, by one
    // level.
    if (parent && revision != _sizeRevision) ++parent->_sizeRevision;
    return *this;
}

void RectTransform::FitInto(const Rect& parent) {
    if (const Vec2 anchorPoint = AnchorPointIn(parent); anchorPoint != _anchorPoint) {
        // Read against the old anchor point, so the distance from the anchors survives: an object
        // at 130 with its anchor point going from 100 to 150 ends at 180.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Puts the pivot at the origin: size 200 with pivot 0.25 runs from -50 to 150.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on nothing of this object but `_rect`, so an equal one ends the descent. A
    // new pivot alone also alters it and counts as a change.
    if (rect == _rect) return;
    _rect = rect;
    ++_sizeRevision;
    for (const SceneObject* child : Object().Children()) {
        if (auto* childRect = child->Get<RectTransform>()) childRect->FitInto(_rect);
    }
}

}  // namespace Engine
