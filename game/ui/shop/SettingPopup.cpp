/*
 * Shows and flips the saved sound setting, and opens the store page both for its own button and,
 * through a static method, for other popups. The label is read from the player's data on each
 * showing and after each tap, so the saved flag alone decides its text.
 */
#include "game/ui/shop/SettingPopup.h"

#include "engine/base/Version.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameAssets.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "services/DeviceService.h"

namespace Game {

const std::string& SettingPopup::URL_ANDROID() {
    return GameAssets::Get().settings.storePageUrl;
}

void SettingPopup::OpenStorePage() {
    auto& device = Service<Services::DeviceService>();
    if (URL_ANDROID().empty()) {
        device.ShowToast("The game has no store page yet.");
    } else {
        device.OpenUrl(URL_ANDROID());
    }
}

void SettingPopup::Show(bool hasAnim) {
    UIPopupBase::Show(hasAnim);
    ShowSoundState();
}

void SettingPopup::OnSoundClick() {
    // A reference, so the flip below changes the player's data itself and not a copy.
    bool& isOn = PlayerData().audioSetting.isSFXOn;
    isOn = !isOn;
    ShowSoundState();
    EventDispatcher().Dispatch(EventName::SET_AUDIO_SFX, isOn);
    ButtonClickAudio::Play();
}

void SettingPopup::OnRateClick() {
    // Set before the player leaves for the store, since app-open ads are the kind that appear on
    // the return to an app.
    AdBridge::BlockAppOpenAds(true);
    OpenStorePage();
}

void SettingPopup::OnFirstFrame() {
    _closeBtn->onClick.Set(this, [this] { Close(); });
    _soundBtn->onClick.Set(this, [this] { OnSoundClick(); });
    _rateBtn->onClick.Set(this, [this] { OnRateClick(); });
    _versionText->SetText(fmt::format("Version {}", Version()));
}

void SettingPopup::ShowSoundState() {
    _soundText->SetText(PlayerData().audioSetting.isSFXOn ? SOUND_ON : SOUND_OFF);
}

}  // namespace Game
