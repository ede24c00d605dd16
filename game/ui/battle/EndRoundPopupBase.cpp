/*
 * Handles the two ways out of a finished run, both of which end in the virtual Continue. The
 * reward path shows an ad, doubles the crowns and continues only when the collect effect has
 * finished. The plain path continues at once and may follow with an interstitial.
 */
#include "game/ui/battle/EndRoundPopupBase.h"

#include "engine/ui/Button.h"
#include "game/core/Core.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"

namespace Game {

// A level that asks for a rating never gets an ad. Otherwise the first episode has one only on the
// levels that Data() picks, and later episodes have one on every level.
bool EndRoundPopupBase::IsInterstitialDue() {
    if (Data().IsLevelShowRate()) return false;
    return GameData().episode > 1 || Data().IsLevelShowAd();
}

void EndRoundPopupBase::ShowEndRoundInterstitial() {
    AdBridge::ShowIntertialAd("end_round", nullptr);
}

void EndRoundPopupBase::OnRewardBtnClick() {
    // Input stays off during the ad and the coin flight. It returns through the failure callback,
    // or through Continue at the end of the effect.
    UI().SetInteracable(false);
    const Handle<EndRoundPopupBase> popup = this;
    const auto onShown = [popup] { popup->DoubleCrowns(); };
    AdBridge::ShowRewardAd("reward_endround", onShown, [] { UI().SetInteracable(true); });
}

void EndRoundPopupBase::OnContinueBtnClick() {
    // The answer depends on the current run, which Continue may leave behind, so it is taken
    // first.
    const bool isAdDue = IsInterstitialDue();
    Continue();
    if (isAdDue) ShowEndRoundInterstitial();
}

void EndRoundPopupBase::Continue() {
    UI().SetInteracable(true);
}

void EndRoundPopupBase::OnClickbtnReplay() {
    // The old run is cleared before the event, so that listeners start from fresh data.
    GameData().Reset();
    EventDispatcher().Dispatch(EventName::NEW_GAME, PlayerData().levelProgressData.acitveEpisode);
}

void EndRoundPopupBase::OnFirstFrame() {
    SetEventButton(_closeBtn, [this] { Close(); });
    SetEventButton(_rewardBtn, [this] { OnRewardBtnClick(); });
    SetEventButton(_continueBtn, [this] { OnContinueBtnClick(); });
}

void EndRoundPopupBase::DoubleCrowns() {
    // Adding the total to itself doubles it: 40 crowns become 80, and the effect then counts from
    // 80 / 2 = 40 up to 80.
    GameData().AddCrownNonUpdate(GameData().Crown().ToDouble());
    const BigNumber crowns = GameData().Crown();
    const CollectAnchor anchor = UI().GetInGameStarCollectEffectPos();
    CurrencyCollectEffect& effect = UI().GetCurrencyCollectEffect();
    effect.SetData(anchor.rect, anchor.text, crowns / 2, crowns, CurrencyType::Star, [this] { Continue(); });
    effect.Play();
    HideInternal(false);
}

}  // namespace Game
