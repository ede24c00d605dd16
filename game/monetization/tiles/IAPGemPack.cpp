/*
 * Runs a diamond tile in one of two modes. A bought tile leaves price, purchase and record to
 * IAPPack and only replaces what is granted. A rewarded tile is driven by a click counter in the
 * player's ad data: each claim goes through CountClaim, which counts, pays if due and redraws,
 * without passing through OnBuySuccess. SetupProductData turns the counter into the visible state
 * and sets the amount that AddConsume pays.
 */
#include "game/monetization/tiles/IAPGemPack.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {
namespace {

constexpr float kPulseFromScale = 0.8f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

// A pack with a free claim is shifted down by one, so a stored count of 0 reads as -1 and the free
// claim itself does not count as an ad.
int IAPGemPack::GetAdClickedCount() const {
    return PlayerData().adData.GetAdWatchedCount(_id) - (PackData().freeDiamonds > 0 ? 1 : 0);
}

void IAPGemPack::OnCreate() {
    _adButton->onClick.Set(this, [this] { OnClickBuy(); });
}

void IAPGemPack::OnFirstFrame() {
    if (IsRewarded()) {
        PlayerData().adData.AddAdWatchedCount(_id);
        Tweens::Scale(_banner->Object(), 1, kPulseSeconds)
            .From(kPulseFromScale)
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopType::Yoyo);
    } else {
        _buyButton->Object().SetActive(true);
        _adButton->Object().SetActive(false);
        _tickMark->SetActive(false);
        ShowAmount(PackData().diamonds);
    }
    // This comes last because the base hooks up the buy button and takes a rewarded tile straight
    // to SetupProductData, which chooses its buttons.
    IAPPack::OnFirstFrame();
}

void IAPGemPack::SetupProductData() {
    IAPPack::SetupProductData();
    if (!IsRewarded()) return;

    const IAPPackData& pack = PackData();
    // With a free claim and 3 ads, -1 shows the buy button and the free amount, 0 to 2 show the ad
    // button with "0/3" to "2/3", and 3 leaves only the tick.
    const int watched = GetAdClickedCount();
    const bool isFree = watched < 0;
    const bool isUsedUp = watched >= pack.ads;
    _buyButton->Object().SetActive(isFree);
    _adButton->Object().SetActive(!isFree && !isUsedUp);
    if (!isFree && !isUsedUp) _adButtonText->SetText(fmt::format("{}/{}", watched, pack.ads));
    _tickMark->SetActive(isUsedUp);
    _banner->Object().SetActive(!isUsedUp);
    ShowAmount(isFree ? pack.freeDiamonds : pack.diamonds);
    UI().CheckShowNotiFreeRewardIAP();
}

void IAPGemPack::ShowAmount(int diamonds) {
    _rewardAmount = diamonds;
    _gemAmountText->SetText(fmt::format("<sprite index=0>{}", diamonds));
}

void IAPGemPack::OnClickBuy() {
    if (!IsRewarded()) return IAPPack::OnClickBuy();

    const int watched = GetAdClickedCount();
    const int needed = PackData().ads;
    if (watched < 0) {
        CountClaim(true);
    } else if (watched < needed) {
        // Whether this ad pays is settled before it is shown: of 3 ads, the one started at 2. The
        // handle keeps a late callback from touching a destroyed tile.
        AdBridge::ShowRewardAd("free_gem", [tile = Handle<IAPGemPack>(this), isLast = watched == needed - 1] {
            if (tile) tile->CountClaim(isLast);
        });
    }
}

// The order matters. AddConsume reads the new count to label the reward, and SetupProductData
// overwrites _rewardAmount with the next claim's amount, so it must follow the payment.
void IAPGemPack::CountClaim(bool pays) {
    PlayerData().adData.AddClick(_id);
    if (pays) AddConsume();
    SetupProductData();
}

void IAPGemPack::AddConsume() {
    using Position = AppTrackingEvent::GemPosition;

    PlayerData().currencyData.AddDiamond(_rewardAmount, true);
    // The count has already moved on here: 0 means that the free claim was just taken, while the
    // ad that pays leaves it at 1 or more.
    const Position earned = GetAdClickedCount() == 0 ? Position::_daily_free : Position::_video_reward;
    AppTrackingEvent::PushEvent_GemTrackIn(_rewardAmount, IsRewarded() ? earned : Position::_iap);
}

}  // namespace Game
