/*
 * Offers the level's reward for an ad. The amount is fixed when the popup opens, so the sum shown
 * is the sum paid. Every way out goes through Close, which restarts the offer routine that the
 * screen stopped when the chest was clicked.
 */
#include "game/ui/battle/InGameOfferPopup.h"

#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/util/MyUtils.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {

void InGameOfferPopup::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    _offerAmount = Data().GetLevelReward();
    _offerAmountText->SetText(PriceText(MyUtils::ToKM(_offerAmount)));
}

void InGameOfferPopup::Close() {
    UI().SetInteracable(true);
    UIScreenBase::Close();
    EventDispatcher().Dispatch(EventName::START_OFFER_ROUTINE, kNoPayload);
}

void InGameOfferPopup::OnAcceptOffer() {
    UI().SetInteracable(false);
    // The amount is copied into the callback, so the payment does not depend on the popup, which
    // closes before the ad has to be done.
    const auto onShown = [amount = _offerAmount] { GameData().AddCash(amount, true, true); };
    AdBridge::ShowRewardAd("open_chest_ingame", onShown, [] { UI().SetInteracable(true); });
    Close();
    // There may be no level data at this moment, and then nothing is marked.
    if (auto& level = GameData().levelData) level->isViewAds = true;
}

void InGameOfferPopup::OnFirstFrame() {
    SetEventButton(_btnClose, [this] { Close(); });
    SetEventButton(_btnAcceptOffer, [this] { OnAcceptOffer(); });
}

}  // namespace Game
