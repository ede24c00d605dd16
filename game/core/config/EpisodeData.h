#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "game/core/Enums.h"

namespace Game {

/// One level: its layout and its enemies.
struct LevelDataStruct {
    /// Index of the layout and of its template in `GameConfigs`. A data file gives the layout's name instead.
    int presetID = 0;
    std::vector<EntityUnitType> enemies;
    /// One for each enemy, relative to the level's object.
    std::vector<Vec2> enemiesLocalPositions;
};

/// One episode: its levels and its look.
struct EpisodeData {
    int GetLevelCount() const { return static_cast<int>(LevelDatas.size()); }

    /// Of the enemies, the bricks and some shots.
    Color EnemyColor;
    std::vector<LevelDataStruct> LevelDatas;
    Engine::Sprite Sprite;
    /// For the enemies and bricks; never empty once loaded. A file that has none gets one tinted with `EnemyColor`.
    std::vector<Material> Materials;
    /// The folder of its ground's pictures under `grounds/`.
    std::string Ground;
};

}  // namespace Game
