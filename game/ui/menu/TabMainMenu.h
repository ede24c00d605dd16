#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace Game {

/// One tab of the main menu. Its icon rises and grows while it is selected, and is a padlock while it is locked.
class TabMainMenu final : public Component {
public:
    Engine::Toggle& Toggle() const { return *_toggle; }
    bool IsLocked() const { return _isLocked; }
    Vec3 GetPosition() const { return Object().Position(); }

    void SetViewOnTab(bool isOn);
    void SetLock(bool isLock);

    // Set by the scene.
    Engine::Toggle* _toggle = nullptr;
    Image* _backgroundImage = nullptr;
    Sprite _normalSprite;
    Sprite _selectedSprite;
    /// It rests at the centre of its parent.
    Image* _iconImage = nullptr;
    Sprite _normalIcon;
    Sprite _selectedIcon;
    Sprite _lockIcon;
    /// The rise and the scale of the selected icon, and the seconds that it takes to get there.
    float _offsetY = 10;
    float _scale = 1.1f;
    float _duration = 0.12f;

private:
    bool _isLocked = false;
};

}  // namespace Game
