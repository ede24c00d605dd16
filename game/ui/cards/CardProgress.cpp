/*
 * Works out a card's progress by joining the saved level and copies with the configured table.
 * Saved levels count from 0, and only `GrantCopy` changes the save.
 */
#include "game/ui/cards/CardProgress.h"

#include "engine/base/NumberText.h"
#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/ui/widgets/ProgressBarSlice.h"

namespace Game {
namespace {

CardsSaveData& Saved() {
    return BehaviourBase::PlayerData().cardsSaveData;
}

const CardConfigs& Table() {
    return BehaviourBase::Configs().cardConfigs;
}

}  // namespace

bool CardProgress::IsOwned(CardEnum card) {
    return Saved().IsCardUnlocked(card);
}

int CardProgress::Level(CardEnum card) {
    return Saved().GetCardLevel(card);
}

bool CardProgress::IsAtMaximum(CardEnum card) {
    return Level(card) >= Table().MaxLevel();
}

int CardProgress::CopiesStillNeeded(CardEnum card) {
    // With 10 copies from this level to the last and 3 already held toward the next, 7 are still
    // needed.
    return Table().GetTotalToMax(Level(card)) - Saved().GetCardAmountLevel(card);
}

void CardProgress::GrantCopy(CardEnum card) {
    // The level is read before the copy is added, so the threshold passed on is that of the
    // current level.
    Saved().UnlockCard(card, Table().GetCardAmountLevel(Level(card)));
}

float CardProgress::ShownValue(const CardData& data, int levelsAhead) {
    // A stat of 0.25 with a multiplier of 100 shows as 25.
    return data.GetStatValue(Level(data.Card) + levelsAhead) * data.displayValueMultiplier;
}

std::string CardProgress::Description(const CardData& data) {
    // Rounded, or 1.2 + 0.2 x 2 would read 1.6000001.
    return FormatText(data.Description, FormatNumber(ShownValue(data), "0.###"));
}

std::string CardProgress::LevelText(CardEnum card) {
    return std::to_string(Level(card) + 1);
}

void CardProgress::ShowOn(ProgressBarSlice& bar, CardEnum card) {
    bar.Object().SetActive(true);
    if (IsAtMaximum(card)) {
        bar.SetMax();
    } else {
        bar.SetProgress(static_cast<float>(Saved().GetCardAmountLevel(card)),
                        static_cast<float>(Table().GetCardAmountLevel(Level(card))));
    }
}

}  // namespace Game
