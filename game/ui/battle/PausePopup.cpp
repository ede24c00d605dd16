/*
 * Turns the pause buttons into bus events. Resume and replay lift the pause and hide the popup,
 * while home either asks for confirmation or leaves directly.
 */
#include "game/ui/battle/PausePopup.h"

#include "game/core/Core.h"
#include "game/ui/battle/EndRoundPopupBase.h"

namespace Game {

void PausePopup::OnClickbtnResume() {
    EventDispatcher().Dispatch(EventName::PAUSE_GAME, false);
    Close();
    Object().SetActive(false);
}

void PausePopup::OnClickHome() {
    // With crowns earned, QUIT_SESSION takes over and this popup neither leaves nor shows an ad.
    // With none there is nothing to lose, so the player goes straight home.
    if (GameData().Crown() > 0) {
        EventDispatcher().Dispatch(EventName::QUIT_SESSION, kNoPayload);
        return;
    }
    // As in EndRoundPopupBase, this is asked while the run is still the current one.
    const bool isAdDue = EndRoundPopupBase::IsInterstitialDue();
    BackHome();
    if (isAdDue) EndRoundPopupBase::ShowEndRoundInterstitial();
}

void PausePopup::BackHome() {
    EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
}

void PausePopup::OnClickbtnReplay() {
    // The pause is lifted before the replay is requested, so the level does not restart in a
    // paused battle.
    EventDispatcher().Dispatch(EventName::PAUSE_GAME, false);
    Object().SetActive(false);
    EventDispatcher().Dispatch(EventName::REPLAY, GameData().level);
}

void PausePopup::OnCreate() {
    SetEventButton(btnResume, [this] { OnClickbtnResume(); });
    SetEventButton(_closeBtn, [this] { OnClickbtnResume(); });
    SetEventButton(btnHome, [this] { OnClickHome(); });
}

}  // namespace Game
