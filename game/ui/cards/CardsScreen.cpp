/*
 * Sells cards, grants their copies and keeps the row of worn slots in step with the save. Both
 * kinds of purchase go through `Grant`, while equipping, removing and opening a slot arrive as bus
 * events. `OnCreate` maps cards to tiles and adds the listeners, and `OnFirstFrame` then fills
 * slots and tiles from the save. Worn cards stay packed from the first slot on: `OnAddActiveCard`
 * relies on that and `OnRemoveActiveCard` restores it.
 */
#include "game/ui/cards/CardsScreen.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Core.h"
#include "game/core/util/MyUtils.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/cards/CardInventory.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "game/ui/widgets/PriceText.h"
#include "game/ui/widgets/ScrollViewHelper.h"

namespace Game {
namespace {

using CardAction = AppTrackingEvent::CardActionType;
using GemPosition = AppTrackingEvent::GemPosition;

/// A visit shorter than this is only a swipe past the page, and is not reported.
constexpr float kShortestVisit = 1;

const CardConfigs& Cards() {
    return BehaviourBase::Configs().cardConfigs;
}

bool CanPay(int diamonds) {
    return BehaviourBase::PlayerData().currencyData.Diamond() >= diamonds;
}

// Does not check the balance; callers ask `CanPay` first.
void Pay(int diamonds) {
    CurrencyData& purse = BehaviourBase::PlayerData().currencyData;
    purse.SetDiamond(purse.Diamond() - diamonds);
}

}  // namespace

void CardsScreen::BuyNewCard() {
    const int price = Cards().cardUnlockCost;
    if (!CanPay(price) || IsAllCardUnlocked()) return;
    Pay(price);
    ForceBuyNewCard(-1);
    AppTrackingEvent::PushEvent_CardAction(CardAction::_gacha1);
    AppTrackingEvent::PushEvent_GemTrackOut(price, GemPosition::_gacha1);
}

void CardsScreen::BuyGachaCard() {
    const int price = Cards().cardGachaCost;
    // The tutorial's gift is meant for a single card.
    if (!CanPay(price) || Tutorial::isRunning()) return;
    // Drawn before paying, so that an empty draw costs nothing.
    const std::vector<CardEnum> drawn = GetGachaCards(Cards().gachaAmount);
    if (drawn.empty()) return;

    Pay(price);
    // A card can be in the draw several times, and each entry grants one copy.
    for (const CardEnum card : drawn) Grant(Cards().GetCardData(card));
    EventDispatcher().Dispatch(EventName::GACHA_CARD_UNLOCK, drawn);
    AppTrackingEvent::PushEvent_CardAction(CardAction::_gacha10);
    AppTrackingEvent::PushEvent_GemTrackOut(price, GemPosition::_gacha10);
}

// An id equal to `CardEnum::None` picks a card at random from those below the last level. Each is
// listed once, so the number of copies it still needs carries no weight, unlike in
// `GetGachaCards`. Takes no payment itself.
void CardsScreen::ForceBuyNewCard(int forceCardID) {
    auto card = static_cast<CardEnum>(forceCardID);
    if (card == CardEnum::None) {
        const std::vector<CardEnum> unlockable = GetUnlockableCards();
        if (unlockable.empty()) {
            Log::Warning("No card is left to unlock");
            return;
        }
        card = unlockable[App().GetRandom().Range(0, static_cast<int>(unlockable.size()))];
    }
    const CardData* data = Cards().FindCardData(card);
    if (!data) {
        Log::Warning("Card {} has no data", forceCardID);
        return;
    }

    lastUnlockedCard = &Grant(*data);
    ScrollViewHelper::FocusOnItem(*_cardInventoryScrollView, lastUnlockedCard->RectTransform());
    UI().tutorial->isCardUnlocked = true;
    // Announced after the grant, so listeners already find the new copy in the save.
    ShowPopupNewCard(*data);
}

// Owned cards below the last level count too, since another copy still helps them.
std::vector<CardEnum> CardsScreen::GetUnlockableCards() const {
    std::vector<CardEnum> cards;
    for (const CardData& data : Cards().CardDatas()) {
        if (!IsCardMaxLevel(data.Card)) cards.push_back(data.Card);
    }
    return cards;
}

bool CardsScreen::IsCardMaxLevel(CardEnum card) const {
    return CardProgress::IsAtMaximum(card);
}

OrderedMap<CardEnum, int> CardsScreen::GetRemainingCardCount() const {
    OrderedMap<CardEnum, int> remaining;
    for (const CardData& data : Cards().CardDatas()) {
        // Finished cards are left out, which keeps every count positive for the bag in
        // `GetGachaCards`.
        if (const int needed = CardProgress::CopiesStillNeeded(data.Card); needed > 0) remaining[data.Card] = needed;
    }
    return remaining;
}

// Puts one entry in the bag for each missing copy, shuffles it and keeps the front. If A needs 3
// and B needs 1, the bag is A A A B: a draw of 2 may be A A or B A, and a draw of 10 gives all
// four. No card is drawn more often than it needs.
std::vector<CardEnum> CardsScreen::GetGachaCards(int amount) const {
    std::vector<CardEnum> bag;
    for (const auto& [card, count] : GetRemainingCardCount()) bag.insert(bag.end(), count, card);
    MyUtils::Shuffle(bag);
    // The upper limit matters: resizing past the end would append default-valued cards.
    bag.resize(std::clamp(amount, 0, static_cast<int>(bag.size())));
    return bag;
}

void CardsScreen::UpdateUIUnlockButtons() {
    _unlockCardView->SetNonInteractable(!CanPay(Cards().cardUnlockCost));
    _gachaCardView->SetNonInteractable(!CanPay(Cards().cardGachaCost));
}

void CardsScreen::ShowPopupNewCard(const CardData& data) {
    EventDispatcher().Dispatch(EventName::NEW_CARD_UNLOCK, data);
}

void CardsScreen::EnableInventoryScroll(bool isOn) {
    _cardInventoryScrollView->SetEnabled(isOn);
}

Vec3 CardsScreen::GetBuyCardBtnPosition() const {
    return _buyCardBtn->Object().Position();
}

void CardsScreen::OnPageAcitve() {
    UI().tutorial->isCardScreenOpened = true;
    _startTime = Time::Now();
    _trackingRoutine = StartRoutine(TrackEnter());
}

// Stopping the routine cancels an enter report that is still waiting. A visit of 0.6 seconds
// therefore reports neither enter nor end, and one of 5 seconds reports both.
void CardsScreen::OnPageDeactive() {
    StopRoutine(_trackingRoutine);
    const float elapsed = Time::Now() - _startTime;
    if (elapsed > kShortestVisit) AppTrackingEvent::PushEvent_CardEnd(elapsed);
}

void CardsScreen::OnCreate() {
    // Remembered before `OnNewCardUnlock` can change it.
    _startOffsetMinY = _cardInventoryRect->OffsetMin().y;
    for (std::size_t i = 0; i < Cards().CardDatas().size(); ++i) {
        // Tiles are paired with cards by position, so the scene needs at least as many tiles as
        // there are cards; `at` throws otherwise.
        _cardInventoryDict[Cards().CardDatas()[i].Card] = _cardInventories.at(i);
    }

    auto& bus = EventDispatcher();
    bus.AddListener(EventName::UNLOCK_CARD_SLOT, this, &CardsScreen::OnUnlockCardSlot);
    bus.AddListener(EventName::ADD_ACTIVE_CARD, this, &CardsScreen::OnAddActiveCard);
    bus.AddListener(EventName::REMOVE_ACTIVE_CARD, this, &CardsScreen::OnRemoveActiveCard);
    bus.AddListener(EventName::UPDATE_ACTIVE_CARD, this, &CardsScreen::OnUpdateActiveCard);
    bus.AddListener(EventName::DIAMOND_CHANGE, this, &CardsScreen::OnDiamondChange);
    bus.AddListener(EventName::NEW_CARD_UNLOCK, this, &CardsScreen::OnNewCardUnlock, 1);
    bus.AddListener(EventName::GACHA_CARD_UNLOCK, this, &CardsScreen::OnNewCardUnlock, 1);
}

void CardsScreen::OnFirstFrame() {
    SetUpSlots();
    for (const CardData& data : Cards().CardDatas()) _cardInventoryDict.at(data.Card)->SetData(data);

    _buyCardBtn->onClick.Set(this, [this] { BuyNewCard(); });
    _gachaCardBtn->onClick.Set(this, [this] { BuyGachaCard(); });
    _unlockCardCostTxt->SetText(PriceText(std::to_string(Cards().cardUnlockCost)));
    _gachaCardAmountTxt->SetText(fmt::format("Buy {} Cards", Cards().gachaAmount));
    _gachaCardCostTxt->SetText(PriceText(std::to_string(Cards().cardGachaCost)));
    UpdateUIUnlockButtons();
    // Called directly as well, for a player who starts with nothing left to unlock.
    OnNewCardUnlock();
}

void CardsScreen::OnUnlockCardSlot() {
    // `UnlockSlot` has already raised the count, so this is the slot after the one just bought.
    // Buying slot 2 makes it 3: slot 3 appears with its lock, and the price of slot 2 is reported.
    const int next = PlayerData().cardsSaveData.openedSlot;
    if (next >= std::ssize(_cardSlots) || next >= Cards().maxActiveCards) return;
    _cardSlots[next]->Object().SetActive(true);
    _cardSlots[next]->LockSlot(next);
    Tweens::Scroll(*_cardSlotScrollView, 1, 0.5f).SetEase(Ease::OutCubic).SetDelay(0.23f);

    AppTrackingEvent::PushEvent_CardAction(CardAction::_unlock_new_slot);
    AppTrackingEvent::PushEvent_GemTrackOut(Cards().GetUnlockSlotCost(next - 1), GemPosition::_unlock_new_slot);
}

void CardsScreen::OnAddActiveCard(CardEnum card) {
    CardsSaveData& saved = PlayerData().cardsSaveData;
    if (!saved.IsCardUnlocked(card) || saved.IsActiveCard(card)) return;
    // With the worn cards packed to the left, their count is the index of the first empty slot. It
    // is read before the save takes the new card.
    const int slot = saved.GetActiveCardCount();
    if (slot >= std::ssize(_cardSlots) || _cardSlots[slot]->isLocked) {
        Log::Warning("Slot is locked");
        return;
    }
    _cardSlots[slot]->AddCardToSlot(Cards().GetCardData(card), true);
    saved.SetSelectCard(card, true);
    _cardInventoryDict.at(card)->SetTickMark(true);
    AppTrackingEvent::PushEvent_CardEquip(EnumName(card));
}

// Empties the card's slot and shifts the later ones left. With A B C worn, removing A moves B to
// slot 0 and C to slot 1, and leaves slot 2 empty.
void CardsScreen::OnRemoveActiveCard(CardEnum card) {
    const auto found = std::ranges::find(_cardSlots, card, &CardSlot::GetCardID);
    // Empty slots also report `None`, so without the first test a search for it could match one of
    // them.
    if (card == CardEnum::None || found == _cardSlots.end()) return;
    // Counted while the save still includes the removed card, so the loop reaches the last worn
    // slot.
    const int worn = PlayerData().cardsSaveData.GetActiveCardCount();
    const auto removed = static_cast<int>(found - _cardSlots.begin());
    (*found)->EmptySlot();
    // The cards to its right close the gap, one slot at a time.
    for (int j = removed + 1; j < std::min(worn, static_cast<int>(_cardSlots.size())); ++j) {
        CardSlot& from = *_cardSlots[j];
        if (!from.IsSlotContainCard() || from.isLocked) break;
        CardSlot& to = *_cardSlots[j - 1];
        // Fetched before `from` is emptied, because that forgets its card.
        const CardData& moved = Cards().GetCardData(from.GetCardID());
        to.EmptySlot();
        to.AddCardToSlot(moved, false);
        from.EmptySlot();
    }
    PlayerData().cardsSaveData.SetSelectCard(card, false);
    _cardInventoryDict.at(card)->SetTickMark(false);
}

// Redraws the slot after a new copy, which may have changed the level; a card in no slot is
// ignored.
void CardsScreen::OnUpdateActiveCard(CardEnum card) {
    const auto slot = std::ranges::find(_cardSlots, card, &CardSlot::GetCardID);
    if (slot != _cardSlots.end()) (*slot)->SetData(Cards().GetCardData(card));
}

void CardsScreen::OnNewCardUnlock() {
    if (HasCardToUnlock()) return;
    // Computed from the starting offset, so repeated calls do not add up.
    _cardInventoryRect->SetOffsetMin({_cardInventoryRect->OffsetMin().x, _startOffsetMinY - OFFSET_MIN_Y});
    _buyCardBtn->Object().SetActive(false);
    _gachaCardBtn->Object().SetActive(false);
}

// Restores the row from the save. With `openedSlot` at 2, slots 0 and 1 are open, slot 2 shows its
// lock and price, and later slots are hidden.
void CardsScreen::SetUpSlots() {
    const CardsSaveData& saved = PlayerData().cardsSaveData;
    for (int i = 0; i < std::ssize(_cardSlots); ++i) {
        CardSlot& slot = *_cardSlots[i];
        slot.Object().SetActive(i <= saved.openedSlot);
        // Hidden slots are marked locked too, which makes `OnAddActiveCard` refuse them.
        slot.isLocked = i >= saved.openedSlot;
        if (i == saved.openedSlot) slot.LockSlot(i);
        if (slot.isLocked) continue;
        if (i < saved.GetActiveCardCount()) {
            slot.AddCardToSlot(Cards().GetCardData(saved.acitveCards[i]), false);
        } else {
            slot.EmptySlot();
        }
    }
}

CardInventory& CardsScreen::Grant(const CardData& data) {
    CardInventory& tile = *_cardInventoryDict.at(data.Card);
    // The save comes first, because the tile reads level and copies back from it when it redraws.
    CardProgress::GrantCopy(data.Card);
    tile.UnlockCard(data);
    return tile;
}

Routine CardsScreen::TrackEnter() {
    co_await Seconds(kShortestVisit);
    AppTrackingEvent::PushEvent_CardEnter();
}

}  // namespace Game
