#pragma once

namespace Game {

struct GameConfigs;
struct PlayerData;
struct WorkshopGroups;

/// Fits a save that was edited, or written with other data files, to this game: counts are brought into range, and
/// entries that the game would trip over are dropped. What is merely unknown but harmless, such as an owned card or
/// pack that is not on sale any more, is kept.
void RepairSave(PlayerData& player, const GameConfigs& configs, const WorkshopGroups& groups);

}  // namespace Game
