#pragma once

#include "game/core/BehaviourBase.h"

namespace Engine {
class Text;
}

namespace Game {

/// How far the run has come and what it has earned, as of the moment when the panel is shown.
class SessionStatPanel final : public BehaviourBase {
public:
    void SetData();

    // Set by the scene.
    Text* _levelTxt = nullptr;
    Text* _highestLevelTxt = nullptr;
    Text* _rewardCrownTxt = nullptr;

private:
    void OnEnable() override { SetData(); }
};

}  // namespace Game
