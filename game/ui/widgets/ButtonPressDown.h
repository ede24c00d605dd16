#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Prelude.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

/// The look of a button: its face sinks and clicks under a finger, and it can be greyed.
class ButtonPressDown final : public Component, public PressHandler {
public:
    /// Greys the button and switches it off, or the reverse.
    void SetNonInteractable(bool flag);
    /// Of the face, on the canvas.
    Vec3 GetPosition() const;

    // Set by the scene.
    bool _isMute = false;
    RectTransform* _pressedRectTransform = nullptr;
    float _downDistance = 10;
    Color _bgEnabledColor;
    Color _bgDisabledColor;
    std::vector<Image*> _images;
    std::vector<Text*> _texts;
    Color _textEnabledColor;
    Color _textDisabledColor;
    Material _defaultMaterial;
    Material _disabledMaterial;
    Button* _button = nullptr;
    /// The darker edge under the face, if there is one.
    Image* _lip = nullptr;
    Color _lipEnabledColor;
    Color _lipDisabledColor;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Vec2 _starAnchorPos{0};
};

}  // namespace Game
