// The brick layouts, and the episodes that put enemies into them.

#include "engine/base/Assets.h"
#include "engine/scene/Application.h"
#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"

namespace Game::DataFiles {
namespace {

BrickPlacement ReadBrick(const JsonReader& json) {
    BrickPlacement brick;
    json.ReadFields({{"position", brick.position},
                     {"baseHealth", AboveZero(brick.baseHealth)},
                     {"isLarge", brick.isLarge},
                     {"isTreasure", brick.isTreasure}});
    // A brick that gives nothing but its position is small, plain and has a base health of 1.
    RequireKeys(json, {"position"});
    return brick;
}

LevelLayout ReadLayout(const JsonReader& json) {
    LevelLayout layout;
    // The bricks may be left out, for a layout that only holds enemies, but a list that is given
    // must have at least one.
    json.ReadFields({{"name", layout.name}, {"bricks", ListOf(layout.bricks, ReadBrick)}});
    RequireKeys(json, {"name"});
    return layout;
}

// The layouts and the unit table must have been read before, as the names in a level are resolved
// at once.
LevelDataStruct ReadLevel(const JsonReader& json, const GameConfigs& configs) {
    const auto readLayoutIndex = [&](const JsonReader& name) {
        const auto found = std::ranges::find(configs.levelLayouts, name.String(), &LevelLayout::name);
        Check(name, found != configs.levelLayouts.end(), "there is no layout named " + name.String());
        // The level keeps an index and not the name: the third layout of the file becomes 2.
        // Reordering levelLayouts afterwards would give the levels other bricks.
        return static_cast<int>(found - configs.levelLayouts.begin());
    };
    const auto readEnemy = [&](const JsonReader& name) {
        const auto type = name.As<EntityUnitType>();
        Check(name, !IsAllyType(type) && configs.GetUnitData(type), ToText(type) + " is no enemy of the unit table");
        return type;
    };

    LevelDataStruct level;
    json.ReadFields({{"presetID", ReadWith(level.presetID, readLayoutIndex)},
                     {"enemies", ListOf(level.enemies, readEnemy)},
                     {"enemiesLocalPositions", level.enemiesLocalPositions}});
    RequireKeys(json, {"presetID"});
    // The two lists run in parallel. Leaving both out gives 0 and 0, which passes.
    Check(json, level.enemies.size() == level.enemiesLocalPositions.size(), "each enemy needs one position");
    // RequireKeys above makes sure that readLayoutIndex has set presetID, so the index is in range
    // here. With no enemies, the layout must have bricks.
    Check(json, !level.enemies.empty() || !configs.levelLayouts[level.presetID].bricks.empty(),
          "a level without enemies or bricks would never end");
    return level;
}

std::string ReadGround(const JsonReader& json) {
    const std::string& ground = json.String();
    // A ground named "sand" needs the art "grounds/sand/tile", so the application's assets must be
    // available when the episodes are read.
    Check(json, App().GetAssets().Exists(AssetKind::Art, "grounds/" + ground + "/tile"),
          "there is no ground named " + ground);
    return ground;
}

EpisodeData ReadEpisode(const JsonReader& json, const GameConfigs& configs) {
    EpisodeData episode;
    const auto readLevel = [&](const JsonReader& level) { return ReadLevel(level, configs); };
    json.ReadFields({{"EnemyColor", episode.EnemyColor},
                     {"LevelDatas", ListOf(episode.LevelDatas, readLevel)},
                     {"Sprite", episode.Sprite},
                     {"Materials", ListOf(episode.Materials)},
                     {"Ground", ReadWith(episode.Ground, ReadGround)}});
    RequireKeys(json, {"EnemyColor", "LevelDatas", "Sprite", "Ground"});
    // Comes after RequireKeys, so that EnemyColor is known to be given. Each episode leaves here
    // with at least one material.
    if (episode.Materials.empty()) episode.Materials.push_back(Material::Tinted(episode.EnemyColor));
    return episode;
}

}  // namespace

void ReadLayouts(const JsonReader& json, GameAssets& assets) {
    UniqueListOf(assets.configs.levelLayouts, ReadLayout, &LevelLayout::name)(json);
}

void ReadEpisodes(const JsonReader& json, GameAssets& assets) {
    GameConfigs& configs = assets.configs;
    // One reader serves both the list and the single test episode, so the same checks hold for
    // both.
    const auto readEpisode = [&](const JsonReader& episode) { return ReadEpisode(episode, configs); };
    json.ReadFields({{"_episodeConfigs", ListOf(configs._episodeConfigs, readEpisode)},
                     {"_testUnitEpisode", ReadWith(configs._testUnitEpisode, readEpisode)}});
    RequireKeys(json, {"_episodeConfigs", "_testUnitEpisode"});
}

}  // namespace Game::DataFiles
