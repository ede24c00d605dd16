#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/core/Prelude.h"
#include "services/StoreProduct.h"

namespace Game {

/// One pack of the shop, and what it gives.
struct IAPPackData {
    /// Paid for by watching ads, and so unknown to the store.
    bool IsRewarded() const { return ads > 0; }

    /// The store's product id.
    std::string id;
    int diamonds = 1000;
    int crowns = 1000;
    /// The permanent game speed becomes this, unless it is higher already.
    float speedModifier = 1;
    /// Multiplies the crown multiplier.
    float crownModifier = 1;
    /// In dollars, for statistics. What the player pays is up to the store.
    float price = 3.99f;
    /// How many rewarded ads earn the pack, once a day.
    int ads = 2;
    Services::ProductType productType = Services::ProductType::Consumable;
    /// What a rewarded pack gives once a day before any ad; 0 for no such claim.
    int freeDiamonds = 0;
    bool isRemoveAds = false;
};
BOOST_DESCRIBE_STRUCT(IAPPackData, (),
                      (id, diamonds, crowns, speedModifier, crownModifier, price, ads, productType, freeDiamonds,
                       isRemoveAds))

namespace IAP {

/// The shop's catalog. No two packs share an id.
class IAPConfig {
public:
    /// Null for an unknown id.
    const IAPPackData* GetPackData(std::string_view id) const;
    /// In the catalog's order.
    std::vector<std::string> GetRemoveAdsPackIds() const;

    std::vector<IAPPackData> packs;

private:
    /// Indexes into `packs`, filled by the first lookup.
    mutable std::map<std::string, std::size_t, std::less<>> _packDataDict;
};
BOOST_DESCRIBE_STRUCT(IAPConfig, (), (packs))

}  // namespace IAP
}  // namespace Game
