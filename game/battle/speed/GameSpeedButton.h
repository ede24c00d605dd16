#pragma once

#include "engine/graphics/Sprite.h"
#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// The battle screen's speed control. It shows one of three buttons: a switch for the permanent factor, a switch for a
/// running boost, or the offer of a boost for an ad.
class GameSpeedButton final : public BehaviourBase {
public:
    /// Asks for the player's speed. The battle screen calls it whenever it is shown.
    void DoStart();
    void UpdateButtonState();

    void OnPerminantButtonClick() { ToggleSpeed(); }
    void OnAcitveButtonClick() { ToggleSpeed(); }
    void OnWatchAdButtonClick();

    // Set by the scene.
    Sprite _speedUpSprite;
    Sprite _normalSpeedSprite;
    Button* _activeButton = nullptr;
    Image* _speedActiveIcon = nullptr;
    Text* _speedActiveText = nullptr;
    Button* _perminateButton = nullptr;
    Image* _speedPerminateIcon = nullptr;
    Text* _speedPerminateText = nullptr;
    Button* _watchAdButton = nullptr;

protected:
    void OnFirstFrame() override;

private:
    void OnPackOwned(const std::string& id);
    void ToggleSpeed();
    void GrantBoost();
};

}  // namespace Game
