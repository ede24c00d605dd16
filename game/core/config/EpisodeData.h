#pragma once

#include <array>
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

/// The types that a run of the test episode begins with, besides the usual first one.
inline constexpr std::array kTestEpisodeUnits{EntityUnitType::A2_Bow, EntityUnitType::A3_Blade,
                                              EntityUnitType::A4_Wizard, EntityUnitType::A5_Healer};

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
