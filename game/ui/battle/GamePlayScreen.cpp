/*
 * Mirrors the run's data on screen. While enabled it listens to the bus, and each event refreshes
 * its own text or row; Show redraws everything, because events sent while it was hidden went
 * unheard. Unit rows are found by type and appear when their type is unlocked. The price of the
 * next type is cached in _priceToUnlockNewUnit, which both the button's greying and the purchase
 * go by, so it has to be refreshed whenever the number of unlocked types changes.
 */
#include "game/ui/battle/GamePlayScreen.h"

#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/battle/speed/GameSpeedButton.h"
#include "game/battle/speed/GameSpeedController.h"
#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/util/BigNumberUtils.h"
#include "game/core/util/MyUtils.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/battle/UIControlUnit.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {

void GamePlayScreen::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    _gameSpeedButton->DoStart();
    // This greys the unlock button by the price cached so far; UpdateTextUnloclPrice below reads
    // the new price and greys it again.
    UpdateUIMoney(false);
    UpdateUICrown();
    _unlockNewUnitPanel->SetActive(!AreAllTypesUnlocked());
    // Rows that are already unlocked are skipped inside, so repeating this on every Show keeps
    // their values and their order.
    for (const EntityUnitType type : GameData().upgradeData.GetUnlocekedTypes()) UnlockNewUnit(type);
    OnShowOfferButton(false);
    UpdateTextUnloclPrice();
    OnStartLevel(GameData().level);
    AllyChangeCount(GameData().AllyCount());
}

// The rows are only hidden here. They come back one at a time through UnlockNewUnit, which accepts
// them again because their unlocked flag is cleared.
void GamePlayScreen::ResetUpgrade() {
    for (auto* row : UIControlUnit) {
        row->ResetUpgrade();
        row->Object().SetActive(false);
    }
}

void GamePlayScreen::SetBaseValueUIUpgrade(EntityUnitType type, int /*orderUnlock*/) {
    // A type without a row is ignored, here and in the other methods that use FindRow.
    if (auto* row = FindRow(type)) row->SetBaseValueUpgrade(*GameData().upgradeData.GetUnitAttribute(type));
}

void GamePlayScreen::UpdateUICountEntity(EntityUnitType type, int count) {
    if (auto* row = FindRow(type)) row->UpdateCountEntity(count);
}

// The shown amount is rounded down, so 99.9 reads as 99 and the player never sees money that is
// not there yet. With the effect, the text runs from lastMoney to the new amount.
void GamePlayScreen::UpdateUIMoney(bool hasEffect) {
    const BigNumber money = GameData().Money().Floor();
    if (hasEffect) {
        CurrencyCollectEffect& effect = UI().GetCurrencyCollectEffect();
        // Kills go on paying while the coins fly, so the effect ends with a fresh reading.
        effect.SetData(&_imgMoney->GetRect(), txtMoney, GameData().lastMoney, money, CurrencyType::Coin,
                       [this] { UpdateUIMoney(false); });
        effect.Play();
    } else {
        txtMoney->SetText(BigNumberUtils::ToKMB(money));
    }
    UpdateUnlockButton();
}

void GamePlayScreen::UnlockNewUnit(EntityUnitType type) {
    auto* row = FindRow(type);
    // A second unlock of the same type must not move its row to the end or reset its values.
    if (!row || row->IsUnlocked()) return;
    row->Unlock();
    row->Object().SetActive(true);
    // Rows are shown in the order of their unlocking, wherever the hidden ones are.
    row->Object().SetAsLastSibling();

    if (AreAllTypesUnlocked()) {
        _unlockNewUnitPanel->SetActive(false);
        return;
    }
    row->SetBaseValueUpgrade(*GameData().upgradeData.GetUnitAttribute(type));
    UpdateTextUnloclPrice();
}

void GamePlayScreen::OnShowOfferButton(bool isShown) {
    _btnOffer->Object().SetActive(isShown);
    // The old pulse is stopped on both paths: a hidden chest needs none, and a second one would
    // fight the first over the same scale.
    _chestPulse.Kill();
    if (!isShown) return;

    Tweens::Scale(_offerButtonRect->Object(), 1, 0.5f).From(0.2f).SetEase(Ease::OutBack);
    SceneObject& chest = _chestRect->Object();
    // A pulse stopped halfway leaves the chest at some size between 1 and 1.18, so it is put back
    // before the new one starts. One round grows for 0.8 seconds and shrinks for 0.8.
    chest.SetLocalScale(1);
    _chestPulse = TweenSequence(*this)
                      .Append(Tweens::Scale(chest, 1.18f, 0.8f).SetEase(Ease::Linear))
                      .Append(Tweens::Scale(chest, 1, 0.8f).SetEase(Ease::Linear))
                      .SetLoops(kLoopForever);
}

void GamePlayScreen::UpdateTextUnloclPrice() {
    // The price goes by how many types are unlocked, not by which one comes next. It must be
    // stored before UpdateUnlockButton compares the money with it.
    _priceToUnlockNewUnit = GameConfigs::GetPriceUnlockNewUnit(GameData().upgradeData.GetUnlockedUnitCount());
    costUnlockNewUnitTxt->SetText(PriceText(MyUtils::ToKM(_priceToUnlockNewUnit)));
    UpdateUnlockButton();
}

// Points at the first type in the map whose unit the player can pay for. The hand stops if none is
// affordable or a condition no longer holds; the first unit bought sets isIngameTutorialShowed and
// so ends the tutorial for good.
void GamePlayScreen::UpdateTutorial() {
    const bool isFirstStage = GameData().episode == 1 && GameData().level == 1;
    if (!PlayerData().isIngameTutorialShowed && isFirstStage && PlayerData().levelProgressData.isNewRecord) {
        for (const auto& [type, attributes] : GameData().upgradeData.UpgradeAttributes()) {
            if (GameData().Money() < attributes->GetUnitPrice()) continue;
            // The hand gets a function instead of a point, since a row can move when others are
            // unlocked. The map is filled in OnCreate, and at() throws for a type without a row.
            UI().tutorial->PointAt(*this,
                                   [row = _dicUIControlUnit.at(type)] { return row->GetSpawnUnitButtonPosition(); });
            // This method runs on every change of money, so the flag lets the start of the
            // tutorial be tracked once for this screen.
            if (!std::exchange(_HasPushedTutorialTrack, true)) {
                AppTrackingEvent::PushEvent_Tutorial(AppTrackingEvent::TutorialType::_ingame, 1);
            }
            return;
        }
    }
    UI().tutorial->StopHand();
}

// The money is taken before the spin is requested. The new row appears only when UNLOCK_NEWUNIT
// arrives.
void GamePlayScreen::OnClickbtnUnlockNewUnit() {
    if (GameData().Money() < _priceToUnlockNewUnit) return;
    GameData().SetMoney(GameData().Money() - _priceToUnlockNewUnit);
    EventDispatcher().Dispatch(EventName::LUCKY_UNIT_SPIN, kNoPayload);
}

void GamePlayScreen::OnOfferClick() {
    // The button goes first, so the same chest cannot be opened twice.
    OnShowOfferButton(false);
    EventDispatcher().Dispatch(EventName::INGAME_OFFER, kNoPayload);
    EventDispatcher().Dispatch(EventName::STOP_OFFER_ROUTINE, kNoPayload);
}

void GamePlayScreen::OnPauseButtonClick() {
    EventDispatcher().Dispatch(EventName::PAUSE_POPUP, true);
}

void GamePlayScreen::OnCreate() {
    // If two rows had the same type, emplace would keep the first, which is also the one FindRow
    // returns.
    for (auto* row : UIControlUnit) _dicUIControlUnit.emplace(row->unitType, row);
}

void GamePlayScreen::OnEnable() {
    auto& bus = EventDispatcher();
    bus.AddListener(EventName::MONEY_CHANGE, this, &GamePlayScreen::OnMoneyChange);
    bus.AddListener(EventName::TEMP_CROWN_CHANGE, this, &GamePlayScreen::UpdateUICrown);
    bus.AddListener(EventName::UNLOCK_NEWUNIT, this, &GamePlayScreen::UnlockNewUnit, 1);
    bus.AddListener(EventName::ALLY_CHANGE, this, &GamePlayScreen::AllyChangeCount);
    bus.AddListener(EventName::LOCK_NEWUNIT, this, &GamePlayScreen::LockNewUnit);
    bus.AddListener(EventName::START_LEVEL, this, &GamePlayScreen::OnStartLevel, 2);
    bus.AddListener(EventName::SHOW_OFFER_BUTTON, this, &GamePlayScreen::OnShowOfferButton);
}

void GamePlayScreen::OnFirstFrame() {
    SetEventButton(btnUnlockNewUnit, [this] { OnClickbtnUnlockNewUnit(); });
    SetEventButton(_btnOffer, [this] { OnOfferClick(); });
    SetEventButton(btnPause, [this] { OnPauseButtonClick(); });
    _gameSpeedController->OnTimeOutAction.Add(this, [this] { _gameSpeedButton->UpdateButtonState(); });
}

void GamePlayScreen::OnUpdate() {
    if (_btnOffer->Object().IsActiveInHierarchy()) _offerTimerRingImg->SetFillAmount(Gameplay().offerTimerProgress);
}

void GamePlayScreen::OnDisable() {
    // This undoes all of OnEnable at once, so showing the screen again does not register a
    // listener twice.
    EventDispatcher().RemoveListenersOf(this);
}

// A change of money can bring a unit within reach or out of it, so the hand is checked again as
// well.
void GamePlayScreen::OnMoneyChange(bool hasEffect) {
    UpdateUIMoney(hasEffect);
    UpdateTutorial();
}

void GamePlayScreen::UpdateUICrown() {
    _txtCrown->SetText(BigNumberUtils::ToKMB(GameData().Crown().Floor()));
}

void GamePlayScreen::AllyChangeCount(int count) {
    txtCountAlly->SetText(fmt::format("{}/{}", count, Configs().MaxAllyUnit()));
}

void GamePlayScreen::LockNewUnit(EntityUnitType type) {
    auto* row = FindRow(type);
    if (!row) return;
    row->Lock();
    row->Object().SetActive(false);
}

void GamePlayScreen::OnStartLevel(int level) {
    _txtLevel->SetText(fmt::format("STAGE {}", level));
}

UIControlUnit* GamePlayScreen::FindRow(EntityUnitType type) const {
    const auto found = std::ranges::find(UIControlUnit, type, &Game::UIControlUnit::unitType);
    return found == UIControlUnit.end() ? nullptr : *found;
}

// The number of rows is the limit: with 5 rows, the fifth unlock makes this true and the unlock
// panel disappears.
bool GamePlayScreen::AreAllTypesUnlocked() const {
    return GameData().upgradeData.GetUnlockedUnitCount() >= std::ssize(UIControlUnit);
}

void GamePlayScreen::UpdateUnlockButton() {
    // Exactly the price is enough: 100 money against a price of 100 leaves the button active, in
    // line with the check in OnClickbtnUnlockNewUnit.
    _unlockNewUnitButtonView->SetNonInteractable(GameData().Money() < _priceToUnlockNewUnit);
}

}  // namespace Game
