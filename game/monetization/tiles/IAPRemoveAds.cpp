/*
 * Follows the purchase path of IAPPack, but reports the tile's own placement and records the
 * purchase against the whole catalog instead of one pack.
 */
#include "game/monetization/tiles/IAPRemoveAds.h"

#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/PackGrants.h"

namespace Game::IAP {
namespace {

AppTrackingEvent::IapPlacement PlacementOf(const IAPRemoveAds& tile) {
    return tile.isFromShop ? AppTrackingEvent::IapPlacement::_shop : AppTrackingEvent::IapPlacement::_home;
}

}  // namespace

void IAPRemoveAds::OnClickBuy() {
    RequestPurchase();
    AppTrackingEvent::PushEvent_IAPClickBuy(_id, PlacementOf(*this));
}

// The contents and the record come before OnBuySuccessAction, so its listeners already see the ads
// ended.
void IAPRemoveAds::OnBuySuccess() {
    AddConsume();
    RecordRemoveAdsPurchase(PlayerData(), *Configs().IAPConfig);
    OnBuySuccessAction();
    AppTrackingEvent::PushEvent_IAPPurchaseSuccess(_id, PlacementOf(*this));
}

void IAPRemoveAds::AddConsume() {
    GrantRemoveAdsContents(PlayerData(), PackData());
    // This hides the tile along with everything else under its parent.
    if (_isHideParentOnSuccess) Object().Parent()->SetActive(false);
}

}  // namespace Game::IAP
