#pragma once

#include <string_view>

#include "game/core/save/PlayerData.h"

namespace Game {

struct GameConfigs;
struct WorkshopGroups;

/// Owns the launch's `PlayerData`, and keeps it in the preferences. Until `LoadData` it holds a new player.
class PlayerDataHolder {
public:
    static constexpr std::string_view PLAYER_DATA = "PLAYER_DATA";

    /// A loaded save is fitted to these, which must outlive the holder.
    PlayerDataHolder(const GameConfigs& configs, const WorkshopGroups& groups) : _configs(configs), _groups(groups) {}

    Game::PlayerData& PlayerData() { return _playerData; }
    const Game::PlayerData& PlayerData() const { return _playerData; }
    /// How many of the main menu's pages were still locked at the load. Each puts the sale popups off by a run.
    int DelayShowPopupIAP() const { return _delayShowPopupIAP; }
    bool IsRemoveAds() const;

    /// Reads the save and counts the launch. A save that cannot be read is set aside, and the player is told; the last
    /// good one, or a new player, takes its place.
    void LoadData();
    /// Writes the save through to the disk, along with the other preferences, and says whether that worked.
    bool SaveData();

private:
    void ReadSave();
    void CountLaunch();

    const GameConfigs& _configs;
    const WorkshopGroups& _groups;
    Game::PlayerData _playerData;
    int _delayShowPopupIAP = 0;
};

}  // namespace Game
