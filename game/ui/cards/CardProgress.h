#pragma once

#include <string>

#include "game/core/Enums.h"

namespace Game {

class ProgressBarSlice;
struct CardData;

/// Where the player stands with a card, from the saved copies and the table of levels.
namespace CardProgress {

bool IsOwned(CardEnum card);
int Level(CardEnum card);
bool IsAtMaximum(CardEnum card);
/// The copies from here to the last level; 0 or less once it is reached.
int CopiesStillNeeded(CardEnum card);
void GrantCopy(CardEnum card);

/// The card's value as the screens show it, at its level or that many above.
float ShownValue(const CardData& data, int levelsAhead = 0);
/// Its description with the shown value filled in.
std::string Description(const CardData& data);
/// The level as the player counts it, from 1.
std::string LevelText(CardEnum card);
/// The copies toward the next level, or "Max".
void ShowOn(ProgressBarSlice& bar, CardEnum card);

}  // namespace CardProgress

}  // namespace Game
