/*
 * Turns requests for speed into the time scale and runs the countdown of a boost. OnSpeedUpGame
 * remembers the last request, and OnGameStateChange uses it to choose between the player's speed
 * and 1 when the screen changes. The time left lives in the player's settings, so a countdown that
 * was cut short can go on from there.
 */
#include "game/battle/speed/GameSpeedController.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {

void GameSpeedController::OnEnable() {
    auto& bus = EventDispatcher();
    bus.AddListener(EventName::GAME_STATE_CHANGE, this, &GameSpeedController::OnGameStateChange);
    bus.AddListener(EventName::SPEED_UP_GAME, this, &GameSpeedController::OnSpeedUpGame);
    bus.AddListener(EventName::PAUSE_GAME, this, &GameSpeedController::OnPauseGame);
}

void GameSpeedController::OnDisable() {
    EventDispatcher().RemoveListenersOf(this);
    StopAllRoutines();
    // A stopped countdown never reaches the line that clears this flag. If it stayed set, no later
    // countdown could start.
    _isCoutingDown = false;
    // It will hear neither the end of a pause nor the change of screen.
    isPause = false;
    Time::SetScale(1);
}

void GameSpeedController::OnGameStateChange(UIScreenBase* screen) {
    // A last request of 1 means that the player switched the speed-up off, so a return to the
    // battle does not bring it back.
    Time::SetScale(UI().IsGamePlayState(screen) && _cachedTimeScale > 1 ? Data().GetGameSpeed() : 1);
}

void GameSpeedController::OnSpeedUpGame(float speed) {
    Time::SetScale(speed);
    _cachedTimeScale = speed;
    // One countdown at a time: a second would take two seconds off for each real one. Switching to
    // normal speed does not stop it.
    if (!Data().IsPerminateSpeedUp() && !_isCoutingDown) StartRoutine(CountDown());
    if (speed <= 1) return;

    AppTrackingEvent::PushEvent_Booster("speed_up", false, "ingame");
    if (GameData().levelData) GameData().levelData->SetUseBooster(true);
    GameData().isUsedSpeedUp = true;
}

Routine GameSpeedController::CountDown() {
    _isCoutingDown = true;
    GameSettingData& settings = PlayerData().gameSettingData;
    while (settings.speedUpDuration > 0) {
        // During a pause the loop still wakes each second but takes nothing off.
        if (!isPause) {
            // With 90 seconds left this stores 89 and shows 1m 29s.
            const int left = --settings.speedUpDuration;
            _txtTimeRemaining->SetText(fmt::format("{}m {}s", left / 60, left % 60));
        }
        co_await RealSeconds(1);
    }
    // The permanent factor may have been bought or restored meanwhile.
    if (!Data().IsPerminateSpeedUp()) {
        Time::SetScale(1);
        settings.SetGameSpeedScale(1);
    }
    settings.speedUpDuration = 0;
    OnTimeOutAction();
    _isCoutingDown = false;
}

}  // namespace Game
