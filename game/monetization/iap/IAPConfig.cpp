/*
 * Finds packs by id through an index built on first use, and lists those that remove ads.
 */
#include "game/monetization/iap/IAPConfig.h"

namespace Game::IAP {

const IAPPackData* IAPConfig::GetPackData(std::string_view id) const {
    // Changing `packs` after the first successful fill leaves these indexes stale, so the catalog
    // must be complete by then.
    if (_packDataDict.empty()) {
        for (std::size_t i = 0; i < packs.size(); ++i) _packDataDict.emplace(packs[i].id, i);
    }
    const auto found = _packDataDict.find(id);
    return found == _packDataDict.end() ? nullptr : &packs.at(found->second);
}

std::vector<std::string> IAPConfig::GetRemoveAdsPackIds() const {
    std::vector<std::string> ids;
    for (const IAPPackData& pack : packs) {
        if (pack.isRemoveAds) ids.push_back(pack.id);
    }
    return ids;
}

}  // namespace Game::IAP
