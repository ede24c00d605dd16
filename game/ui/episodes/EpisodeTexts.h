#pragma once

#include <string>

/// What the episodes' screens say about an episode.
namespace Game::EpisodeTexts {

/// "CHAPTER 3".
std::string Title(int episode);
/// The crown factor: "2.60".
std::string GrowthFactor(int episode);

}  // namespace Game::EpisodeTexts
