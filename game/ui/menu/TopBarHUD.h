#pragma once

#include <string_view>

#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

/// The main menu's top bar: the page's title, the purse and the settings button.
class TopBarHUD final : public BehaviourBase {
public:
    Text& CrownText() const { return *_crownText; }
    Text& DiamondText() const { return *_diamondText; }
    RectTransform& DiamondRect() const { return *_diamondRect; }
    RectTransform& CrownRect() const { return *_crownRect; }

    /// With the effect, icons fly to the bar while the amount counts up from what it was.
    void SetCrownText(bool hasEffect);
    void SetDiamondText(bool hasEffect);
    void SetScreenTitle(std::string_view title);
    void OnSettingClick();

    // Set by the scene.
    Text* _screenTitle = nullptr;
    Text* _crownText = nullptr;
    Text* _diamondText = nullptr;
    RectTransform* _diamondRect = nullptr;
    RectTransform* _crownRect = nullptr;
    Button* _settingBtn = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Game
