#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/ui/Widget.h"

namespace Engine {

class DrawList;

/// Something that shows in its rectangle, under its object's children. Disable it to hide it.
class Graphic : public Widget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// `place` maps the object's space onto the canvas; `groupAlpha` is that of the groups above it.
    virtual void Draw(DrawList& list, const Affine& place, float groupAlpha) = 0;

    /// Whether its rectangle stops a touch, however transparent it is. At first an image does and a text does not.
    bool takesTouches = false;
};

}  // namespace Engine
