#pragma once

#include <string>
#include <string_view>

#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

/// The sound switch, the way to the game's store page, and the version.
class SettingPopup final : public UIPopupBase {
public:
    static constexpr std::string_view SOUND_ON = "SOUND: ON";
    static constexpr std::string_view SOUND_OFF = "SOUND: OFF";

    /// The address of the store page, which is a setting; empty while the game has none.
    static const std::string& URL_ANDROID();
    /// Without an address it shows a toast instead.
    static void OpenStorePage();

    void Show(bool hasAnim) override;
    void OnSoundClick();
    void OnRateClick();

    // Set by the scene.
    Button* _closeBtn = nullptr;
    Button* _soundBtn = nullptr;
    Button* _rateBtn = nullptr;
    Text* _soundText = nullptr;
    Text* _versionText = nullptr;

protected:
    void OnFirstFrame() override;

private:
    void ShowSoundState();
};

}  // namespace Game
