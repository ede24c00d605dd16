#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// Shows a sprite in the field, its pivot at the object's position; 135 of its canvas units are one world unit.
class SpriteRenderer : public Renderer {
public:
    enum class Mode { Simple, Sliced, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, int order = 0) : sprite(std::move(shown)) { sortingOrder = order; }

    void Draw(DrawList& list) override;

    Sprite sprite;
    /// Multiplies the material's base colour.
    Color color = kWhite;
    Mode mode = Mode::Simple;
    /// In world units, when sliced or tiled.
    Vec2 size{1};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Engine
