#pragma once

#include <map>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/Enums.h"
#include "game/ui/screens/UIScrollPageBase.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class ButtonPressDown;
class CardInventory;
class CardItem;
class CardSlot;
struct CardData;

/// The main menu's cards page: the worn cards in their slots, the collection, and the two ways of buying more. It keeps
/// the saved cards and what it shows in step.
class CardsScreen final : public UIScrollPageBase {
public:
    /// How far the collection grows down when nothing is left to buy.
    static constexpr int OFFSET_MIN_Y = 184;

    void BuyNewCard();
    void BuyGachaCard();
    /// Grants a copy of that card for nothing, or of a random one below its maximum for -1.
    void ForceBuyNewCard(int forceCardID);

    std::vector<CardEnum> GetUnlockableCards() const;
    bool HasCardToUnlock() const { return !GetUnlockableCards().empty(); }
    bool IsCardMaxLevel(CardEnum card) const;
    bool IsAllCardUnlocked() const { return !HasCardToUnlock(); }
    /// The copies that each card still needs, for those that need any.
    OrderedMap<CardEnum, int> GetRemainingCardCount() const;
    /// Draws from a bag of all those copies, so no card comes up more often than it is needed.
    std::vector<CardEnum> GetGachaCards(int amount) const;

    void UpdateUIUnlockButtons();
    void ShowPopupNewCard(const CardData& data);
    void EnableInventoryScroll(bool isOn);
    Vec3 GetBuyCardBtnPosition() const;

    void OnPageAcitve() override;
    void OnPageDeactive() override;

    /// The tile of the card that a single buy granted last.
    CardItem* lastUnlockedCard = nullptr;

    // Set by the scene.
    std::vector<CardSlot*> _cardSlots;
    /// One for each card of the configuration, in its order.
    std::vector<CardInventory*> _cardInventories;
    ScrollView* _cardSlotScrollView = nullptr;
    ScrollView* _cardInventoryScrollView = nullptr;
    Button* _buyCardBtn = nullptr;
    Button* _gachaCardBtn = nullptr;
    ButtonPressDown* _unlockCardView = nullptr;
    ButtonPressDown* _gachaCardView = nullptr;
    Text* _unlockCardCostTxt = nullptr;
    Text* _gachaCardCostTxt = nullptr;
    Text* _gachaCardAmountTxt = nullptr;
    RectTransform* _cardInventoryRect = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnUnlockCardSlot();
    void OnAddActiveCard(CardEnum card);
    void OnRemoveActiveCard(CardEnum card);
    void OnUpdateActiveCard(CardEnum card);
    void OnDiamondChange() { UpdateUIUnlockButtons(); }
    void OnNewCardUnlock();

    void SetUpSlots();
    CardInventory& Grant(const CardData& data);
    Routine TrackEnter();

    std::map<CardEnum, CardInventory*> _cardInventoryDict;
    float _startOffsetMinY = 0;
    float _startTime = 0;
    RoutineId _trackingRoutine = RoutineId::None;
};

}  // namespace Game
