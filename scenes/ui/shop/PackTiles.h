#pragma once

#include <string>
#include <string_view>

#include "scenes/ui/kit/Palette.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class IAPPack;
}

// The tiles that sell the catalog's packs. What they promise is read from the catalog. Each adds itself to its parent,
// named after its product.
namespace Scenes {

/// A permanent pack, and how it is presented.
struct Offer {
    std::string id;
    std::string_view title;
    ButtonColors colors;
};

namespace Offers {
inline const Offer kStarter{"starter_pack", "STARTER PACK", Palette::kBlue};
inline const Offer kEpic{"epic_pack", "EPIC PACK", Palette::kPurple};
inline const Offer kSpeed{"speed_forever", "SPEED FOREVER", {Color::Hex(0xFF9A3D), Color::Hex(0xD0690F)}};
inline const Offer kNoAds{"remove_ad", "NO ADS", Palette::kRed};
inline const Offer kNoAdsBundle{"combo_no_ad", "NO ADS BUNDLE", Palette::kRed};
}  // namespace Offers

/// Strips as wide as the shop's list.
IAPPack& AddOfferStrip(RectTransform& list, const Offer& offer);
IAPPack& AddDailyGemsStrip(RectTransform& list, const std::string& id);
/// An upright tile of diamonds or of crowns, for a layout to size.
IAPPack& AddCurrencyTile(RectTransform& shelf, const std::string& id);
/// Fills a sale popup's panel but for that much at the bottom.
IAPPack& AddOfferPoster(RectTransform& panel, const Offer& offer, float bottom);

}  // namespace Scenes
