#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite multiplied by a colour, or a plain colour when it has no sprite.
class Image final : public Graphic {
public:
    enum class Mode {
        /// Sliced when the sprite has borders, and stretched otherwise.
        Sliced,
        Stretched,
        Tiled
    };
    /// How the fill amount uncovers the image. The radial fills start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite sprite = {}, const Color& color = kWhite);
    explicit Image(std::string_view spriteName, const Color& color = kWhite) : Image(Sprite::Load(spriteName), color) {}
    explicit Image(const Color& color) : Image(Sprite(), color) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color GetColor() const override { return _color; }
    void SetColor(const Color& color) override { _color = color; }
    /// The share that shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Affine& place, float groupAlpha) override;

    // Set by the scene.
    Mode mode = Mode::Sliced;
    Fill fill = Fill::FromLeft;
    /// Scales the borders of a sliced image, and the tiles of a tiled one.
    float borderScale = 1;
    /// Fits the sprite into the middle of the rectangle without distorting it.
    bool preservesAspect = false;

private:
    Rect DrawnRect() const;
    void DrawWhole(DrawList& list, const Affine& place, const Rect& rect, const Color& color) const;

    Sprite _sprite;
    Color _color;
    float _fillAmount = 1;
};

}  // namespace Engine
