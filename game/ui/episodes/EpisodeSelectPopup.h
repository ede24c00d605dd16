#pragma once

#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class Button;
}

namespace Game {

class EpisodeInfo;

/// Leafs through the episodes, and chooses one for play.
class EpisodeSelectPopup final : public UIScreenBase {
public:
    void Show(bool hasAnim) override;
    void SetEpidoseInfo();

    // Set by the scene.
    Button* _closeButton = nullptr;
    Button* _selectButton = nullptr;
    Button* _nextButton = nullptr;
    Button* _prevButton = nullptr;
    EpisodeInfo* _episodeInfo = nullptr;

protected:
    void OnFirstFrame() override;

private:
    void Browse(int step);
    void Select();

    int _currentEpisode = 1;
};

}  // namespace Game
