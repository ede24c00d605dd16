#pragma once

#include "game/ui/battle/EndRoundPopupBase.h"

namespace Game {

/// Asks a player who has earned crowns whether to give up the run.
class QuitSessionPopup final : public EndRoundPopupBase {
public:
    void Continue() override;
};

}  // namespace Game
