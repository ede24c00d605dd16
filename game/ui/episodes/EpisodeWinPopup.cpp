/*
 * Titles the win with the finished episode and decides where Continue leads.
 */
#include "game/ui/episodes/EpisodeWinPopup.h"

#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/ui/episodes/EpisodeTexts.h"

namespace Game {

void EpisodeWinPopup::Show(bool hasAnim) {
    EndRoundPopupBase::Show(hasAnim);
    _episodeTxt->SetText(EpisodeTexts::Title(GameData().episode) + " COMPLETE");
}

void EpisodeWinPopup::Continue() {
    EndRoundPopupBase::Continue();
    const int episode = GameData().episode;
    // With episode 4 as the newest, winning 4 sends UNLOCK_EPISODE with 5, while winning 2 again
    // leads to the main menu.
    if (episode == PlayerData().levelProgressData.episodeUnlocked) {
        EventDispatcher().Dispatch(EventName::UNLOCK_EPISODE, episode + 1);
    } else {
        EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
    }
}

}  // namespace Game
