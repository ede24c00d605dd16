/*
 * Fills three texts from the current run and the stored record of its episode. Crowns are rounded
 * down, so 12.7 counts as 12.
 */
#include "game/ui/battle/SessionStatPanel.h"

#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/util/BigNumberUtils.h"

namespace Game {

void SessionStatPanel::SetData() {
    _levelTxt->SetText(fmt::format("Level {}", GameData().level));
    _highestLevelTxt->SetText(fmt::format("Highest Level: {}", Data().GetHighestLevel(GameData().episode)));
    _rewardCrownTxt->SetText(BigNumberUtils::ToKMB(GameData().Crown().Floor()));
}

}  // namespace Game
