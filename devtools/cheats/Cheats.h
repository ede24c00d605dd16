#pragma once

#include <cstdint>

#include "devtools/Prelude.h"
#include "game/core/Enums.h"

/// What the cheat menu's rows do. A value that would break the game or spoil the save changes nothing, and neither
/// does a row that cannot work on the screen that is showing; a warning says so.
namespace DevTools::Cheats {

void RemoveAds();

/// A negative amount takes away, but no more than there is.
void AddCrown(std::int64_t amount);
void AddDiamond(std::int64_t amount);
void AddCash(std::int64_t amount);

void SetStartCashLevel(int level);
/// Both keep the number's low 32 bits. 0 and below leave the count to the workshop.
void ForceRicochetCount(std::int64_t count);
void ForceAdditionalShot(std::int64_t count);
/// 0 goes back to the factor that the player owns.
void ForceGameSpeed(float speed);

// These need a battle, with no popup over it.
void UnlockUnit(EntityUnitType type);
void ReplayLevel();
void ChangeLevel(int level);
/// Wins the level, unless it has its result already.
void SkipLevel();

void PlayTestEpisode();
void UnlockEpisode(int episode);
/// `None` draws a card at random.
void UnlockCard(CardEnum card);

}  // namespace DevTools::Cheats
