/*
 * Reports the offer's opening and closing to analytics, with the seconds it stayed open. A
 * purchase on the tile closes it just as its two buttons do.
 */
#include "game/ui/shop/PopupSaleIAP.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/tiles/IAPPack.h"

namespace Game {

void PopupSaleIAP::Show(bool hasAnim) {
    UIPopupBase::Show(hasAnim);
    AppTrackingEvent::PushEvent_IAPOpen(_typeShop, _viewFrom);
    _timeShow = Time::Now();
}

void PopupSaleIAP::Close() {
    UIPopupBase::Close();
    Log::Info("Close_Sale_No_Ads");
    AppTrackingEvent::PushEvent_IAPClose(_typeShop, _viewFrom, Time::Now() - _timeShow);
}

void PopupSaleIAP::OnEnable() {
    _iapRemoveAds->OnBuySuccessAction.Add(this, [this] { OnPurchaseSuccess(); });
}

void PopupSaleIAP::OnFirstFrame() {
    _closeBtn->onClick.Set(this, [this] { Close(); });
    _continueBtn->onClick.Set(this, [this] { Close(); });
}

void PopupSaleIAP::OnDisable() {
    // Pairs with the Add in OnEnable; without it the listener would stay registered while the
    // popup is disabled.
    _iapRemoveAds->OnBuySuccessAction.Remove(this);
}

}  // namespace Game
