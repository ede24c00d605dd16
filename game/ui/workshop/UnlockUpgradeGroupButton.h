#pragma once

#include <string_view>

#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

class ButtonPressDown;

/// Offers a workshop panel's next group of upgrades, and is greyed while the player cannot pay for it.
class UnlockUpgradeGroupButton final : public BehaviourBase {
public:
    void SetInfos(std::string_view title, int price);
    void UpdateState();
    void SetInteractable(bool isInteractable);

    // Set by the scene.
    Button* button = nullptr;
    Text* _textTitle = nullptr;
    Text* _textCost = nullptr;
    ButtonPressDown* _buttonPressDown = nullptr;

protected:
    void OnCreate() override;

private:
    /// In crowns.
    int cost = 0;
};

}  // namespace Game
