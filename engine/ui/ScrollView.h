#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A window onto larger content, moved by dragging or by the wheel, with inertia and elastic ends. Its own rectangle
/// is the viewport and clips the content. While it is disabled the player cannot move it, but code can.
///
///     auto& list = panel.AddChild("List").Add<ScrollView>(ScrollView::Direction::Vertical);
///     list.Content().Add<ColumnLayout>(20).fitsContent = true;
class ScrollView final : public Widget, public DragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction = Direction::Vertical) : _axis(direction == Direction::Vertical ? 1 : 0) {}

    /// A child that is docked to the top (or left) of the viewport. Give it a length, or a layout that fits its
    /// content.
    RectTransform& Content() const { return *_content; }
    bool IsHorizontal() const { return _axis == 0; }
    bool IsVertical() const { return _axis == 1; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Content that fits rests at the top
    /// left.
    Vec2 NormalizedPosition() const;
    /// Uses the axis that scrolls, and stops any motion.
    void SetNormalizedPosition(Vec2 position);
    /// Moves at once, as little as it takes to show the whole of a descendant.
    void Reveal(const RectTransform& item);

    /// How far the content is scrolled from its top (or left) end, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    bool IsDragging() const { return _isDragging; }

    /// The finger has let go, while the offset grew by that many units a second.
    Signal<float> onReleased;
    /// False leaves all motion after a drag to another component, and the wheel to the views further out.
    bool movesFreely = true;

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnTouchInside() override { _velocity = 0; }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// Which way along its axis the content moves as the offset grows.
    float Sign() const { return IsVertical() ? 1 : -1; }
    float ViewLength() const { return std::max(GetRect().Size()[_axis], 1.0f); }
    /// A point of the canvas as a distance in the direction in which dragging raises the offset.
    float Along(Vec2 point) const;
    void MoveTo(float offset);
    void Coast(float seconds);

    int _axis;
    RectTransform* _content = nullptr;
    bool _isDragging = false;
    float _grip = 0;  ///< The offset minus the finger's place, while dragging.
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace Engine
