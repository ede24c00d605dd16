#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextBlock.h"

namespace Engine {

/// A label in the field, aligned on its object's position.
class WorldText : public Renderer {
public:
    WorldText() {
        _block.style.outlineWidth = kOutlineWidth;
        SetFontSize(4);
    }

    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string_view text) { _block.SetText(text); }
    float FontSize() const { return _fontSize; }
    /// Size 4 is 0.24 world units high.
    void SetFontSize(float size) {
        _fontSize = size;
        _block.style.fontSize = size * kWorldUnitsPerPoint;
    }
    /// Its sizes are in world units.
    TextStyle& Style() { return _block.style; }

    void Draw(DrawList& list) override;

private:
    static constexpr float kWorldUnitsPerPoint = 0.06f;
    /// Heavier than the interface's, as these labels are small and lie on busy pictures.
    static constexpr float kOutlineWidth = 0.16f;

    TextBlock _block;
    float _fontSize = 0;
};

}  // namespace Engine
