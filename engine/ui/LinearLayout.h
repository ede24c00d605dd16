#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Lines children up along one axis. They keep their own sizes unless told otherwise.
class LinearLayout : public LayoutGroup {
public:
    // Set by the scene.
    float spacing = 0;
    /// Makes each child as wide as a column, or as tall as a row.
    bool stretchesAcross = false;
    /// Divides the group's length equally among the children.
    bool sharesLength = false;

protected:
    LinearLayout(int axis, float gap) : spacing(gap), _axis(axis) {}

private:
    void Arrange(std::span<RectTransform* const> children) override;

    int _axis;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(float gap = 0) : LinearLayout(0, gap) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(float gap = 0) : LinearLayout(1, gap) {}
};

}  // namespace Engine
