/*
 * Fills the shared assets by passing each data file to its reader. The members are constructed
 * before the constructor's body runs, so `playerDataHolder` is created while the configuration is
 * still unread.
 */
#include "game/core/GameAssets.h"

#include "engine/base/Assets.h"
#include "engine/scene/Application.h"
#include "game/core/config/files/DataFiles.h"

namespace Game {

GameAssets& GameAssets::Get() {
    return LaunchState<GameAssets>();
}

GameAssets::GameAssets() {
    // Each reader receives the whole object and can see what earlier files filled in, so check the
    // readers before changing the order.
    const auto load = [this](std::string_view name, void (*read)(const JsonReader&, GameAssets&)) {
        App().GetAssets().ReadData(name, {}, [&](const JsonReader& json) { read(json, *this); });
    };
    load("units", DataFiles::ReadUnits);
    load("game", DataFiles::ReadGame);
    load("wheel", DataFiles::ReadWheel);
    load("layouts", DataFiles::ReadLayouts);
    load("episodes", DataFiles::ReadEpisodes);
    load("workshop_upgrades", DataFiles::ReadWorkshopUpgrades);
    load("workshop_groups", DataFiles::ReadWorkshopGroups);
    load("cards", DataFiles::ReadCards);
    load("IAPConfig", DataFiles::ReadCatalog);
    load("audio", DataFiles::ReadAudio);
    load("settings", DataFiles::ReadSettings);
}

}  // namespace Game
