#pragma once

#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Game {
class EndRoundPopupBase;
}

namespace Scenes {

/// What tells the popups at the end of a run apart.
struct EndRoundLook {
    std::string_view title;
    ButtonColors ribbon;
    std::string_view emblem;
    std::string_view continueText;
    Placement placement;
};

struct EndRoundParts {
    PopupFrame frame;
    ButtonPressDown& rewardView;
};

/// Gives the popup its panel: an emblem, the run's figures, the ad that doubles the crowns and the way on.
EndRoundParts LayOutEndRound(EndRoundPopupBase& popup, const EndRoundLook& look);

}  // namespace Scenes
