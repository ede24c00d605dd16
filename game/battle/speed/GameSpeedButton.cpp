/*
 * Offers, grants and switches the battle's faster speed. Clicks, a delivered pack and the start of
 * a battle lead to a SPEED_UP_GAME event that carries the wanted speed, which GameSpeedController
 * hears, applies and counts down. The buttons are drawn from the time scale and the stored
 * settings, so UpdateButtonState has to run after those have changed.
 */
#include "game/battle/speed/GameSpeedButton.h"

#include "engine/base/NumberText.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/tiles/IAPPack.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {

void GameSpeedButton::OnFirstFrame() {
    _perminateButton->onClick.Set(this, [this] { OnPerminantButtonClick(); });
    _activeButton->onClick.Set(this, [this] { OnAcitveButtonClick(); });
    _watchAdButton->onClick.Set(this, [this] { OnWatchAdButtonClick(); });
    EventDispatcher().AddListener(EventName::HIDE_NONCONSUMABLE_IAP, this, &GameSpeedButton::OnPackOwned);
}

// The store may restore or deliver the permanent factor during a battle. A boost taken after that would overwrite it.
void GameSpeedButton::OnPackOwned(const std::string& id) {
    if (id != IAPPack::SPEED) return;
    // In battle the new factor is asked for at once. Elsewhere a refresh of the buttons is enough,
    // because DoStart asks for the speed when the battle screen is next shown.
    if (UI().IsGamePlayState(UI().CurrentState())) {
        DoStart();
    } else {
        UpdateButtonState();
    }
}

void GameSpeedButton::DoStart() {
    EventDispatcher().Dispatch(EventName::SPEED_UP_GAME, Data().GetGameSpeed());
    UpdateButtonState();
}

void GameSpeedButton::UpdateButtonState() {
    const bool isFast = Time::Scale() > 1;
    for (Image* icon : {_speedActiveIcon, _speedPerminateIcon}) {
        icon->SetSprite(isFast ? _speedUpSprite : _normalSpeedSprite);
        icon->SetNativeSize();
    }
    const std::string text = "x" + NumberToText(isFast ? Data().GetGameSpeed() : 1.0f);
    _speedActiveText->SetText(text);
    _speedPerminateText->SetText(text);

    // The permanent factor takes precedence over a boost with time left, so at most one button
    // shows. None shows if there is neither and no ad is ready.
    const bool isPermanent = Data().IsPerminateSpeedUp();
    const bool isBoosted = !isPermanent && PlayerData().gameSettingData.speedUpDuration > 0;
    _perminateButton->Object().SetActive(isPermanent);
    _activeButton->Object().SetActive(isBoosted);
    _watchAdButton->Object().SetActive(!isPermanent && !isBoosted && AdBridge::IsRewardedAdReady());
}

void GameSpeedButton::ToggleSpeed() {
    // Switches between normal speed and the player's own: with a factor of 2, a click at 2 gives 1
    // and the next gives 2 again.
    const float speed = Time::Scale() > 1 ? 1 : Data().GetGameSpeed();
    // The scale is set here before UpdateButtonState reads it to choose the icon and text.
    Time::SetScale(speed);
    EventDispatcher().Dispatch(EventName::SPEED_UP_GAME, speed);
    UpdateButtonState();
}

void GameSpeedButton::OnWatchAdButtonClick() {
    // The reward may arrive after this button has been destroyed, so the callback holds a handle
    // and tests it instead of keeping a bare pointer.
    const auto grant = [self = Handle<GameSpeedButton>(this)] {
        if (self) self->GrantBoost();
    };
    AdBridge::ShowRewardAd("speed_up_ingame", grant, nullptr);
    if (GameData().levelData) GameData().levelData->isViewAds = true;
}

void GameSpeedButton::GrantBoost() {
    // The store can deliver the permanent factor while the offer is on screen, and a boost must not replace it.
    if (Data().IsPerminateSpeedUp()) return DoStart();

    GameSettingData& settings = PlayerData().gameSettingData;
    // Both settings are stored before the event goes out, because the countdown that it starts
    // reads the duration. If it found 0 left, it would end at once and put the speed back to 1.
    settings.SetGameSpeedScale(Configs().TempSpeedScale());
    settings.speedUpDuration = Configs().TempSpeedScaleDuration();
    EventDispatcher().Dispatch(EventName::SPEED_UP_GAME, Configs().TempSpeedScale());
    UpdateButtonState();
    AppTrackingEvent::PushEvent_Booster("speed_up", true, "ingame");
}

}  // namespace Game
