/*
 * Builds the episode strings that several screens share, so that the title's wording and the
 * factor's two decimals agree among them.
 */
#include "game/ui/episodes/EpisodeTexts.h"

#include "engine/base/NumberText.h"
#include "game/core/config/GameConfigs.h"

namespace Game::EpisodeTexts {

std::string Title(int episode) {
    return "CHAPTER " + std::to_string(episode);
}

std::string GrowthFactor(int episode) {
    return FormatNumber(GameConfigs::GetEpisodeGrowthFactor(episode), "0.00");
}

}  // namespace Game::EpisodeTexts
