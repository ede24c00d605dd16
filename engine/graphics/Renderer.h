#pragma once

#include <span>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of the components that draw in the field. Disable one to hide it.
class Renderer : public Component, public Drawable {
public:
    Renderer() : Drawable(this) {}

    const Material& SharedMaterial() const { return _material; }
    void SetSharedMaterial(const Material& material) { _material = material; }
    /// A renderer has one surface, which takes the first.
    void SetSharedMaterials(std::span<const Material> materials) {
        _material = materials.empty() ? Material() : materials.front();
    }

    /// Overrides a colour of the material for this renderer alone, also when the material is changed.
    void SetPropertyColor(std::string_view property, const Color& value) { _overrides.SetColor(property, value); }
    void ClearPropertyColors() { _overrides.Clear(); }
    /// The override, or else the material's colour, or else white.
    Color PropertyColor(std::string_view property) const {
        const auto overridden = _overrides.FindColor(property);
        return overridden ? *overridden : _material.FindColor(property).value_or(kWhite);
    }

    /// Higher lies on top; among equals, the renderer that was made later.
    int sortingOrder = 0;

protected:
    /// What to multiply the drawing by.
    Color Tint() const { return PropertyColor(Material::kBaseColor); }

private:
    Material _material;
    Material _overrides;
};

}  // namespace Engine
