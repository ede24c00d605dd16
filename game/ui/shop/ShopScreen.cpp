/*
 * Takes the tiles of owned permanent packs off the shop page and tells analytics how long the page
 * was active. Tiles are found by product id through a map that the first lookup fills.
 */
#include "game/ui/shop/ShopScreen.h"

#include "engine/scene/Time.h"
#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/tiles/IAPPack.h"

namespace Game {
namespace {

constexpr const char* kTypeShop = "shop";
constexpr const char* kViewFrom = "home";

}  // namespace

void ShopScreen::HidePurchasedNonConsumable() {
    for (const std::string& id : PlayerData().IAPSavedData.perchasedNonConsumable) HideNonConsumableIAP(id);
}

void ShopScreen::HideNonConsumableIAP(const std::string& id) {
    const IAPPack* tile = GetIAPPacks(id);
    if (!tile) return;
    tile->Object().SetActive(false);
    if (Configs().IAPConfig->GetPackData(id)->isRemoveAds) tile->Object().Parent()->SetActive(false);
}

IAPPack* ShopScreen::GetIAPPacks(const std::string& id) {
    if (_IAPPackDict.empty()) {
        // Filled once from the scene's list, so a tile added to that list later is not found. If
        // two tiles share an id, emplace keeps the first.
        for (IAPPack* tile : _IAPPacks) _IAPPackDict.emplace(tile->ID(), tile);
    }
    const auto found = _IAPPackDict.find(id);
    return found == _IAPPackDict.end() ? nullptr : found->second;
}

void ShopScreen::OnPageAcitve() {
    _timeShow = Time::Now();
    AppTrackingEvent::PushEvent_IAPOpen(kTypeShop, kViewFrom);
}

void ShopScreen::OnPageDeactive() {
    AppTrackingEvent::PushEvent_IAPClose(kTypeShop, kViewFrom, Time::Now() - _timeShow);
}

}  // namespace Game
