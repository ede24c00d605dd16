#pragma once

#include "game/ui/battle/EndRoundPopupBase.h"

namespace Engine {
class Text;
}

namespace Game {

/// Ends a run that has won its episode's last level. Going on from the newest episode unlocks the next.
class EpisodeWinPopup final : public EndRoundPopupBase {
public:
    void Show(bool hasAnim) override;
    void Continue() override;

    // Set by the scene.
    Text* _episodeTxt = nullptr;
};

}  // namespace Game
