// The shop's packs.

#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/tiles/IAPPack.h"

namespace Game::DataFiles {
namespace {

IAPPackData ReadPack(const JsonReader& json) {
    auto pack = json.As<IAPPackData>();
    RequireKeys(json, {"id"});
    // Zero passes for the amounts and the price, but not for the modifiers below.
    Check(json, std::min({pack.diamonds, pack.crowns, pack.freeDiamonds, pack.ads}) >= 0 && pack.price >= 0,
          "an amount is negative");
    Check(json, pack.speedModifier > 0 && pack.crownModifier > 0, "a modifier must be above 0");
    return pack;
}

}  // namespace

void ReadCatalog(const JsonReader& json, GameAssets& assets) {
    const auto catalog = std::make_shared<IAP::IAPConfig>();
    json.ReadFields({{"packs", UniqueListOf(catalog->packs, ReadPack, &IAPPackData::id)}});
    // Runs after the list is read, since GetPackData looks among the packs; a catalog that lacks
    // one of these five fails here.
    for (const char* id : {IAPPack::EPIC, IAPPack::STARTER, IAPPack::SPEED, IAPPack::NO_ADS, IAPPack::COMBO_NO_ADS}) {
        Check(json, catalog->GetPackData(id), FormatText("the rules need the pack {0}", id));
    }
    // Stored last: a check that fails throws before this, and the assets keep the config that they
    // had.
    assets.configs.IAPConfig = catalog;
}

}  // namespace Game::DataFiles
