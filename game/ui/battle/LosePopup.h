#pragma once

#include "game/ui/battle/EndRoundPopupBase.h"

namespace Game {

class ButtonPressDown;

/// Ends a run whose squad has fallen.
class LosePopup final : public EndRoundPopupBase {
public:
    void Show(bool hasAnim) override;
    void Continue() override;

    // Set by the scene.
    ButtonPressDown* _btnRewardView = nullptr;
};

}  // namespace Game
