/*
 * Applies a pack to the player's save: currency, game speed, crown multiplier, ad removal and
 * ownership. Buying is split into giving the contents and recording the purchase, and
 * `GrantWithoutTile` joins both for a purchase that has no handler of its own. `GrantRestored` is
 * a separate path that sets the balances directly and reports no purchase. Nothing here saves or
 * checks for an earlier grant, so callers must do both.
 */
#include "game/monetization/iap/PackGrants.h"

#include <cmath>

#include "game/core/events/EventDispatcher.h"
#include "game/core/save/PlayerData.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/IAPConfig.h"

namespace Game::IAP {
namespace {

using Services::ProductType;

void TakeOffSale(const std::string& id) {
    EventDispatcher::Instance().Dispatch(EventName::HIDE_NONCONSUMABLE_IAP, id);
}

void AddBoughtDiamonds(CurrencyData& purse, int diamonds) {
    purse.AddDiamond(diamonds, diamonds > 0);
    // Zero diamonds still reach the purse, but no gem event is sent for them.
    if (diamonds > 0) AppTrackingEvent::PushEvent_GemTrackIn(diamonds, AppTrackingEvent::GemPosition::_iap);
}

/// Says whether the pack was faster than what the player had.
bool RaiseSpeed(GameSettingData& settings, const IAPPackData& pack) {
    // An equal speed does not count as a rise: a 1.5 pack leaves a player at 2 unchanged, and so
    // does a 2 pack.
    if (pack.speedModifier <= settings.GameSpeedScale()) return false;
    settings.SetGameSpeedScale(pack.speedModifier);
    return true;
}

}  // namespace

void GrantContents(PlayerData& player, const IAPPackData& pack) {
    CurrencyData& purse = player.currencyData;
    AddBoughtDiamonds(purse, pack.diamonds);
    purse.AddCrown(pack.crowns, pack.crowns > 0);
    if (RaiseSpeed(player.gameSettingData, pack)) AppTrackingEvent::PushEvent_Booster("speed_up", true, "iap");
    // Factors multiply, so a multiplier of 2 and a pack factor of 3 give 6, and a second grant
    // would give 18.
    purse.SetCrownMultiplier(purse.CrownMultiplier() * pack.crownModifier);
}

// A consumable leaves no trace here and stays on sale. A non-consumable is recorded as owned and
// taken off sale, while any remaining type is only taken off sale.
void RecordPurchase(PlayerData& player, const IAPPackData& pack) {
    if (pack.productType == ProductType::NonConsumable) player.IAPSavedData.AddPerchasedNonConsumable(pack.id);
    if (pack.productType != ProductType::Consumable) TakeOffSale(pack.id);
}

void GrantRemoveAdsContents(PlayerData& player, const IAPPackData& pack) {
    AdBridge::SetRemoveAd(true);
    if (pack.diamonds > 0) AddBoughtDiamonds(player.currencyData, pack.diamonds);
    if (pack.crowns > 0) player.currencyData.AddCrown(pack.crowns, true);
}

void RecordRemoveAdsPurchase(PlayerData& player, const IAPConfig& catalog) {
    // Buying one pack that removes ads marks all such packs as owned, since the others would sell
    // the same removal again.
    for (const std::string& id : catalog.GetRemoveAdsPackIds()) {
        player.IAPSavedData.AddPerchasedNonConsumable(id);
        TakeOffSale(id);
    }
}

void GrantWithoutTile(PlayerData& player, const IAPPackData& pack, const IAPConfig& catalog) {
    if (pack.isRemoveAds) {
        GrantRemoveAdsContents(player, pack);
        RecordRemoveAdsPurchase(player, catalog);
    } else {
        GrantContents(player, pack);
        RecordPurchase(player, pack);
    }
    AppTrackingEvent::PushEvent_IAPPurchaseSuccess(pack.id, AppTrackingEvent::IapPlacement::_shop);
}

void GrantRestored(PlayerData& player, const IAPPackData& pack) {
    CurrencyData& purse = player.currencyData;
    purse.SetDiamond(purse.Diamond() + pack.diamonds);
    purse.SetCrown(purse.Crown() + pack.crowns);
    RaiseSpeed(player.gameSettingData, pack);
    // A multiplier that the pack's factor divides is taken to hold that factor already.
    if (pack.crownModifier > 1 && std::fmod(purse.CrownMultiplier(), pack.crownModifier) != 0) {
        // With a factor of 2, a multiplier of 3 leaves a remainder of 1 and becomes 6, while 4
        // leaves none and stays 4.
        purse.SetCrownMultiplier(purse.CrownMultiplier() * pack.crownModifier);
    }
    if (pack.isRemoveAds) AdBridge::SetRemoveAd(true);
    // For a non-consumable this adds the ownership record that keeps the next restore from
    // granting it again.
    RecordPurchase(player, pack);
}

}  // namespace Game::IAP
