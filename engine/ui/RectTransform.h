#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Engine {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace Anchor

/// Distances inward from the edges of a rectangle.
struct Insets {
    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Gives an object a rectangle that is anchored in its parent's, in canvas units with y up. A new one fills its parent.
///
/// The pivot lies at the object's own position, so moving, scaling or turning the object does the same to the
/// rectangle. A change of size reaches all descendants at once, active or not.
///
///     RectTransform& bar = screen.AddChild("Bar").DockTop(160);
///     bar.AddChild("Coin").Place(Anchor::kLeft, {80, 0}, {96, 96}).Add<Image>("icons/coin");
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// A new child object with a rectangle that fills this one.
    RectTransform& AddChild(std::string name) { return Of(Object().AddChild(std::move(name))); }
    /// Adds a component to this rectangle's object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Object().Add<T>(std::forward<Args>(args)...);
    }
    /// Null when the parent object has no rectangle.
    RectTransform* Parent() const;

    /// A fixed size, with the pivot (the centre unless given) at `position` from a point of the parent.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Anchor::kCentre);
    /// Fills the parent but for the insets.
    RectTransform& Stretch(const Insets& insets = {});
    /// Fills the part of the parent between two anchors, but for the insets.
    RectTransform& StretchBetween(Vec2 anchorMin, Vec2 anchorMax, const Insets& insets = {});
    /// A strip along one edge of the parent, with the pivot on that side. The opposite inset is not used.
    RectTransform& DockTop(float height, const Insets& insets = {});
    RectTransform& DockBottom(float height, const Insets& insets = {});
    RectTransform& DockLeft(float width, const Insets& insets = {});
    RectTransform& DockRight(float width, const Insets& insets = {});

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// Keeps the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    /// Keeps the rectangle where it is; the object moves to the new pivot.
    RectTransform& SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _rect.Size(); }
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetWidth(float width) { return SetSize({width, Size().y}); }
    RectTransform& SetHeight(float height) { return SetSize({Size().x, height}); }

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    RectTransform& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, OffsetMax()); }
    RectTransform& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    /// The box around the rectangle on the canvas.
    Rect WorldRect() const;

    /// Changes whenever this rectangle or a child's changes its size.
    std::uint32_t SizeRevision() const { return _sizeRevision; }

    /// Keeps the parent's layout group from placing this rectangle.
    bool ignoresLayout = false;

private:
    void OnAttach() override { Refresh(); }
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    RectTransform& Assign(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offsetMin, Vec2 offsetMax);
    RectTransform& Refresh();
    void FitInto(const Rect& parent);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    /// Where the anchored position is measured from, in the parent's space.
    Vec2 _anchorPoint{0};
    Rect _rect;
    std::uint32_t _sizeRevision = 0;
};

}  // namespace Engine
