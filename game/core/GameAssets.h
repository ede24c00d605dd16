#pragma once

#include <string>

#include "game/core/audio/AudioConfig.h"
#include "game/core/config/GameConfigs.h"
#include "game/core/config/LuckySpinConfig.h"
#include "game/core/save/PlayerDataHolder.h"

namespace Game {

/// What differs from one release or store to another.
struct GameSettings {
    /// The game's page in the store; empty while it has none.
    std::string storePageUrl;
    /// Opens the cheat menu.
    std::string cheatPassword;
};

/// Everything in `assets/data`, read and checked against each other once for each launch, and the player's data that
/// both scenes share. The scenes' builders hand it to their components.
struct GameAssets {
    /// Loads on first use. Throws `AssetError`, with the file, the place and the reason, for anything that is wrong.
    static GameAssets& Get();

    GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    /// The builder of the game scene fills in the templates.
    GameConfigs configs;
    WorkshopGroups workshopGroups;
    LuckySpinConfig luckySpinConfig;
    Audio::AudioConfig audioConfig;
    GameSettings settings;
    PlayerDataHolder playerDataHolder{configs, workshopGroups};
};

}  // namespace Game
