#pragma once

#include "engine/base/json/JsonForm.h"
#include "game/core/Prelude.h"

namespace Game {

struct GameAssets;

/// A reader for each file of `assets/data`, in the order in which they must run: a file may refer to those before it.
/// Each throws `JsonError` for the first thing that is wrong.
namespace DataFiles {

void ReadUnits(const JsonReader& json, GameAssets& assets);
void ReadGame(const JsonReader& json, GameAssets& assets);
void ReadWheel(const JsonReader& json, GameAssets& assets);
void ReadLayouts(const JsonReader& json, GameAssets& assets);
void ReadEpisodes(const JsonReader& json, GameAssets& assets);
void ReadWorkshopUpgrades(const JsonReader& json, GameAssets& assets);
void ReadWorkshopGroups(const JsonReader& json, GameAssets& assets);
void ReadCards(const JsonReader& json, GameAssets& assets);
void ReadCatalog(const JsonReader& json, GameAssets& assets);
void ReadAudio(const JsonReader& json, GameAssets& assets);
void ReadSettings(const JsonReader& json, GameAssets& assets);

}  // namespace DataFiles
}  // namespace Game
