/*
 * Browses the episodes without touching the saved choice. Show starts from the saved episode, and
 * Browse moves `_currentEpisode` and repaints through SetEpidoseInfo. Only Select saves the
 * episode on view and announces it with SELECT_EPISODE.
 */
#include "game/ui/episodes/EpisodeSelectPopup.h"

#include "engine/ui/Button.h"
#include "game/core/Core.h"
#include "game/ui/episodes/EpisodeInfo.h"
#include "game/ui/episodes/EpisodeTexts.h"

namespace Game {

void EpisodeSelectPopup::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    _currentEpisode = PlayerData().levelProgressData.acitveEpisode;
    SetEpidoseInfo();
}

void EpisodeSelectPopup::SetEpidoseInfo() {
    const bool isLocked = _currentEpisode > PlayerData().levelProgressData.episodeUnlocked;
    const std::string info =
        isLocked ? fmt::format("Complete episode {}\nto unlock.", _currentEpisode - 1)
                 : fmt::format("Highest Level: {}\n<sprite index=0> x {}", Data().GetHighestLevel(_currentEpisode),
                               EpisodeTexts::GrowthFactor(_currentEpisode));
    _episodeInfo->SetData(_currentEpisode, Configs().GetEpisodeData(_currentEpisode).Sprite, info);
    // Hiding the button keeps a locked episode from being chosen, as Select itself does not check.
    _selectButton->Object().SetActive(!isLocked);
    _prevButton->Object().SetActive(_currentEpisode != 1);
}

void EpisodeSelectPopup::OnFirstFrame() {
    _closeButton->onClick.Set(this, [this] { Close(); });
    _selectButton->onClick.Set(this, [this] { Select(); });
    _nextButton->onClick.Set(this, [this] { Browse(1); });
    _prevButton->onClick.Set(this, [this] { Browse(-1); });
}

void EpisodeSelectPopup::Browse(int step) {
    // Episodes start at 1, so a step back from 1 stays there.
    _currentEpisode = std::max(_currentEpisode + step, 1);
    SetEpidoseInfo();
}

void EpisodeSelectPopup::Select() {
    // Saved before the event goes out, so that its listeners already read the new choice.
    PlayerData().levelProgressData.acitveEpisode = _currentEpisode;
    EventDispatcher().Dispatch(EventName::SELECT_EPISODE, _currentEpisode);
    Close();
}

}  // namespace Game
