#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// A control of the main menu and the ways to it: if one cannot be reached, the next one leads toward it.
using Errand = std::vector<std::string>;

/// What a sensible player would buy next in the workshop; empty when it is time to save up. It only reads the game.
Errand NextWorkshopErrand();
/// The same for the cards: wear what there is, and buy slots and cards.
Errand NextCardErrand();
/// Starts a run of the newest episode.
Errand PlayErrand();

}  // namespace Playtest
