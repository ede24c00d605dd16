/*
 * Covers the cards page: buying and drawing cards, reading their details, wearing them, opening
 * slots, and the tutorial that leads through it. OpenCards starts a veteran's game with a chosen
 * balance and card save and goes to the page, and the helpers then read the live page and the
 * save, so that what is shown can be compared with what is stored. Where the interface would block
 * a case, such as equipping a card that is not owned, a test raises the event or calls the page
 * directly.
 */
#include "engine/base/NumberText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/CardDetailsPopup.h"
#include "game/ui/cards/CardInventory.h"
#include "game/ui/cards/CardPreview.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/cards/GachaCardPopup.h"
#include "game/ui/cards/NewCardPopup.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "tests/game/ui/ScreensTest.h"
#include "tests/support/AnalyticsReader.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CardsScreenTest : public ScreensTest {
protected:
    // Both arguments are pasted into the save's JSON, so cardsSave must be a complete object. The
    // trailing comma is needed because the veteran's own fields follow it.
    void OpenCards(int diamonds, std::string_view cardsSave = "{}") {
        StartAsVeteran(fmt::format(R"("currencyData": {{"_diamond": {}}}, "cardsSaveData": {},)", diamonds, cardsSave));
        ASSERT_TRUE(Play("tap NavBar/CARDS \n wait 1"));
    }

    static CardsScreen& Page() { return Ui().MainMenu().CardsScreen(); }
    static const CardConfigs& Cards() { return Configs().cardConfigs; }
    static const BigInteger& Diamonds() { return Saved().currencyData.Diamond(); }

    // The copies that are missing until every card is at its top level; 0 means that the
    // collection is complete. A draw lowers it by one for each card drawn.
    static int CopiesNeeded() {
        int total = 0;
        for (const auto& [card, count] : Page().GetRemainingCardCount()) total += count;
        return total;
    }

    // Reads the slots on the page, not the save, with None for an empty one. The count must not
    // exceed the number of slots that the page has.
    static std::vector<CardEnum> Slots(int count) {
        std::vector<CardEnum> cards;
        for (int i = 0; i < count; ++i) cards.push_back(Page()._cardSlots[i]->GetCardID());
        return cards;
    }
};

// The active cards are listed by number in slot order, so Power, AttackSpeed and Health fill the
// three slots from left to right.
constexpr std::string_view kThreeWorn = R"({"openedSlot": 3, "acitveCards": [0, 1, 2],
    "cardUnlocked": {"Power": {"cardID": 0}, "AttackSpeed": {"cardID": 1}, "Health": {"cardID": 2}}})";

TEST_F(CardsScreenTest, ASingleBuyTakesItsPriceAndTurnsTheCardOver) {
    OpenCards(0);
    EXPECT_FALSE(IsUsable("_buyCardBtn"));
    // Exactly the price, so that the balance must end at 0. The button has to become usable while
    // the page is open.
    Saved().currencyData.SetDiamond(Cards().cardUnlockCost);
    // The steps follow the turn of the card: no glow after 0.25 s, the face still hidden after
    // 0.95 s, and the face and full glow there after 1.15 s.
    ASSERT_TRUE(Play("tap _buyCardBtn \n wait 0.25"));
    EXPECT_EQ(Ui().NewCard()._glowImage->Alpha(), 0);
    ASSERT_TRUE(Play("wait 0.7 \n absent NewCardPopup/_cardIcon \n wait 0.2 \n expect NewCardPopup/_cardIcon"));
    EXPECT_EQ(Ui().NewCard()._glowImage->Alpha(), 1);
    EXPECT_EQ(Diamonds(), 0);
    ASSERT_EQ(Saved().cardsSaveData.cardUnlocked.size(), 1);
    // The test does not fix which card comes, so it takes the expected texts from the one that the
    // save received.
    const CardData& card = Cards().GetCardData(Saved().cardsSaveData.cardUnlocked.begin()->first);
    EXPECT_EQ(TextOf("NewCardPopup/_cardNameTxt"), card.Title);
    EXPECT_EQ(TextOf("_rarityTxt"), EnumName(card.Rarity));
    ASSERT_TRUE(Play("tap _claimBtn \n absent NewCardPopup"));
}

TEST_F(CardsScreenTest, DrawsFillTheCollectionExactlyAndThenNothingIsSold) {
    OpenCards(10'000'000);
    const int before = CopiesNeeded();
    ASSERT_TRUE(Play("tap _gachaCardBtn \n wait 12"));
    EXPECT_EQ(CopiesNeeded(), before - Cards().gachaAmount);
    for (const CardPreview* preview : Ui().GachaCardPopup->_cardPreviews)
        EXPECT_EQ(preview->_newText->GetText(), "New");

    const CardEnum known = Ui().GachaCardPopup->_cardPreviews[0]->GetCardID();
    // The card gets another copy and is then announced as drawn again, after which the popup must
    // no longer call it new.
    CardProgress::GrantCopy(known);
    Raise(EventName::GACHA_CARD_UNLOCK, std::vector{known});
    EXPECT_FALSE(Ui().GachaCardPopup->IsNewCard(known));

    while (CopiesNeeded() > 0) Page().BuyGachaCard();
    ASSERT_TRUE(Play("tap _closeButton \n absent _buyCardBtn \n absent _gachaCardBtn"));
    for (const auto& [card, owned] : Saved().cardsSaveData.cardUnlocked) {
        // No copies are left over at the top level, so the draws stopped exactly at the end of the
        // collection.
        EXPECT_EQ(std::pair(owned.level, owned.amountLevel), std::pair(Cards().MaxLevel(), 0));
    }

    const std::string save = State().Text();
    Page().BuyGachaCard();
    Page().BuyNewCard();
    // The numbers just below and just above the range of valid cards. Like the two purchases
    // before them, they must leave the save as it was.
    Page().ForceBuyNewCard(-1);
    Page().ForceBuyNewCard(static_cast<int>(CardEnum::MaxCardCount));
    EXPECT_EQ(State().Text(), save);
    EXPECT_EQ(Testing::TestLog().Count("No card is left") + Testing::TestLog().Count("has no data"), 2);
}

TEST_F(CardsScreenTest, DrawnCardsTurnOverOneAfterAnotherAboveTheirNeighbours) {
    OpenCards(10'000'000);
    const auto& previews = Ui().GachaCardPopup->_cardPreviews;
    // Asks for the icon's state in the hierarchy, so an icon under a hidden parent does not count
    // as face up.
    const auto faceUp = [&] {
        return std::ranges::count_if(
            previews, [](const CardPreview* preview) { return preview->_cardIcon->Object().IsActiveInHierarchy(); });
    };
    Player().Tap("_gachaCardBtn");
    for (int i = 0; i < Cards().gachaAmount; ++i) {
        // The first look comes 0.2 s after the draw and each further one 0.85 s later. The third,
        // at 1.9 s, must find three cards face up.
        Player().Wait(i == 0 ? 0.2 : 0.85);
        EXPECT_EQ(faceUp(), i + 1) << i * 0.85 + 0.2 << " s after the draw";
    }
    const CardPreview& last = *previews[Cards().gachaAmount - 1];
    // The last card has only just turned, so it is still drawn above its neighbours; once the turn
    // is over it goes back to their level.
    EXPECT_EQ(last.canvas->SortingOrder(), CardPreview::kTurningOrder);
    Player().Wait(2.6);
    EXPECT_EQ(last.canvas->SortingOrder(), CardPreview::kRestingOrder);
    ASSERT_TRUE(Play("tap _closeButton \n absent GachaCardPopup"));

    // A shorter draw leaves the previews it does not fill out of sight.
    Saved().cardsSaveData.cardUnlocked.clear();
    // Fills up every card but Power, which is left three copies short. The next draw can therefore
    // hold only three cards: previews 0 to 2 are used and number 3 must stay hidden.
    for (const CardData& data : Cards().CardDatas()) {
        while (CardProgress::CopiesStillNeeded(data.Card) > (data.Card == CardEnum::Power ? 3 : 0))
            CardProgress::GrantCopy(data.Card);
    }
    ASSERT_TRUE(Play("tap _gachaCardBtn \n wait 6 \n absent _cardPreviews3 \n expect _cardPreviews2/_cardIcon"));
}

TEST_F(CardsScreenTest, ACardThatIsNotOwnedCannotBeEquipped) {
    OpenCards(0);
    ASSERT_TRUE(Play("tap _cardInventoryScrollView/Power \n wait 0.3"));
    EXPECT_FALSE(IsUsable("_equipBtn"));
    // Goes around the disabled button, so the refusal cannot rest on the button alone.
    Raise(EventName::ADD_ACTIVE_CARD, CardEnum::Power);
    ASSERT_TRUE(Play("tap _equipBtn \n tap CardDetailsPopup/_closeBtn"));
    EXPECT_THAT(Saved().cardsSaveData.acitveCards, testing::IsEmpty());
}

TEST_F(CardsScreenTest, AWornCardIsNotWornAgainInTheNextFreeSlot) {
    using enum CardEnum;
    OpenCards(0, R"({"openedSlot": 3, "acitveCards": [0], "cardUnlocked": {"Power": {"cardID": 0}}})");
    // Two slots are free, so only the fact that Power is already worn can keep it out of them.
    Raise(EventName::ADD_ACTIVE_CARD, Power);
    EXPECT_THAT(Slots(3), ElementsAre(Power, None, None));
    EXPECT_THAT(Saved().cardsSaveData.acitveCards, ElementsAre(Power));
}

TEST_F(CardsScreenTest, DetailsShowTheValueNowAndAtTheNextLevelOrMax) {
    struct Case {
        const char* card;
        const char* now;
        const char* next;
        const char* description;
    };
    // Might is at the top level; Keen Eye is shown as a percentage, a hundred times its value.
    const Case cases[] = {
        {"Power", "2.25", "Max", "Allies deal 2.25 times the damage."},
        {"Health", "1.25", "1.50", "Allies have 1.25 times the health."},
        {"CriticalChance", "8.00", "11.00", "Adds 8% critical chance, and raises the workshop's by the same share."},
    };
    // Health has no level in its entry and so starts at the lowest, which makes 1.50 its next
    // value. Power is missing here and is raised to the top by the next line.
    OpenCards(0, R"({"cardUnlocked": {"Health": {"cardID": 2}, "CriticalChance": {"cardID": 7, "level": 1}}})");
    while (!CardProgress::IsAtMaximum(CardEnum::Power)) CardProgress::GrantCopy(CardEnum::Power);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(Play(fmt::format("tap _cardInventoryScrollView/{} \n wait 0.3", c.card)));
        EXPECT_EQ(TextOf("_lastValueTxt"), c.now);
        EXPECT_EQ(TextOf("_nextValueTxt"), c.next);
        EXPECT_EQ(TextOf("_cardDescription"), c.description);
        // Closed again each time, so that the popup does not cover the inventory for the next
        // case.
        ASSERT_TRUE(Play("tap CardDetailsPopup/_closeBtn \n wait 0.3"));
    }
}

TEST_F(CardsScreenTest, OnlyAVisitOfMoreThanASecondIsReported) {
    StartAsVeteran();
    // A visit of 0.8 s must not even report its start, so the start can be sent only after the
    // visit has lasted long enough.
    ASSERT_TRUE(Play("tap NavBar/CARDS \n wait 0.8 \n tap NavBar/BATTLE \n wait 1"));
    // A new reader begins at the start of the log, so it would also see what the first visit had
    // sent.
    Testing::AnalyticsReader analytics(_dataFolder.Path());
    EXPECT_THAT(analytics.Take({"card_track"}), testing::IsEmpty());
    ASSERT_TRUE(Play("tap NavBar/CARDS \n wait 1.5 \n tap NavBar/BATTLE \n wait 1"));
    EXPECT_THAT(analytics.Take({"card_track"}),
                ElementsAre(testing::HasSubstr("action_name=_start"), testing::HasSubstr("action_name=_end")));
}

TEST_F(CardsScreenTest, TheTrackedWayToADetailsPopupOpensTheSamePopup) {
    OpenCards(0);
    Page()._cardInventories.back()->ShowCardDetails();
    ASSERT_TRUE(Play("wait 0.3 \n expect CardDetailsPopup/_cardIcon"));
    // The last inventory item must show the last card of the configuration, which holds only while
    // both are in the same order.
    EXPECT_EQ(Ui().CardDetails()._cardPreview->GetCardID(), Cards().CardDatas().back().Card);
    EXPECT_THAT(Testing::AnalyticsReader(_dataFolder.Path()).Take({"ui_track"}),
                Contains(testing::EndsWith("placement=card button_name=card_item")));
}

TEST_F(CardsScreenTest, RemovingClosesTheGapAndTheOrderSurvivesALaunch) {
    using enum CardEnum;
    OpenCards(0, kThreeWorn);
    ASSERT_TRUE(Play("tap _cardSlots0 \n wait 0.3 \n tap _removeBtn"));
    // Removing the card in the first slot moves the others one place down, so the free slot is the
    // last one.
    EXPECT_THAT(Slots(3), ElementsAre(AttackSpeed, Health, None));
    ASSERT_TRUE(Play("tap _cardInventoryScrollView/Power \n wait 0.3 \n tap _equipBtn \n expect Power/_tickMark"));

    Relaunch();
    // Power was put on again last and stands last. This is not the order of the card numbers, so a
    // save that sorted them would fail here.
    EXPECT_THAT(Slots(3), ElementsAre(AttackSpeed, Health, Power));

    while (CardProgress::Level(Health) == 0) Ui().ForceUnlockCard(static_cast<int>(Health));
    // Levels count from 0 and stars from 1, so level 1 reads as 2. The worn card in the slot must
    // follow the upgrade without a relaunch.
    EXPECT_EQ(Page()._cardSlots[1]->_starText->GetText(), "2");
}

TEST_F(CardsScreenTest, SlotsAreBoughtOneAfterAnotherAtRisingPrices) {
    // Enough for the slot at 50, which leaves 99, one short of the 100 that the next one costs.
    // The second tap must therefore change nothing.
    OpenCards(149);
    // The third slot is offered only after the second has been opened.
    ASSERT_TRUE(Play("absent _cardSlots2 \n tap _cardSlots1 \n wait 1"));
    EXPECT_EQ(TextOf("_cardSlots2/_costTxt"), "<sprite index=0>100");
    ASSERT_TRUE(Play("tap _cardSlots2"));
    EXPECT_EQ(Diamonds(), 99);
    EXPECT_EQ(Saved().cardsSaveData.openedSlot, 2);
    EXPECT_THAT(Testing::AnalyticsReader(_dataFolder.Path()).Take({"gem_track"}),
                ElementsAre(testing::HasSubstr("value=50 position=_unlock_new_slot")));
}

TEST_F(CardsScreenTest, TheTutorialKeepsTheGiftForACardAndAlwaysLeavesAWayOut) {
    StartAsVeteran(R"("currencyData": {"_diamond": 1000},)");
    Raise(EventName::TUTORIAL_CARD);
    ASSERT_TRUE(Play("tap NavBar/CARDS \n until FreeRewardPopup 2 \n wait 0.6 \n tap _claimBtn \n wait 2.5"));
    // A copy, because Diamonds returns a reference to the live balance and would otherwise be
    // compared with itself.
    const BigInteger before = Diamonds();
    // Neither the large draw nor a slot may use up the gift at this step, as the player would then
    // lack the price of the card.
    ASSERT_TRUE(Play("tap _gachaCardBtn \n tap _cardSlots1 \n absent GachaCardPopup"));
    EXPECT_EQ(Diamonds(), before);

    // Before a card is owned, the details popup can still be closed, so looking at a card does not
    // trap the player.
    ASSERT_TRUE(Play("tap _cardInventoryScrollView/Power \n wait 0.3 \n tap CardDetailsPopup/_closeBtn"));
    // Hands over the card directly, which moves the tutorial on to equipping it.
    Ui().ForceUnlockCard(static_cast<int>(CardEnum::Power));
    // Now the popup has no close button, because equipping is possible and is the way on. Once
    // that is done, the slot that was refused earlier can be bought.
    ASSERT_TRUE(
        Play("wait 0.1 \n tap _claimBtn \n wait 0.6 \n tap _cardInventoryScrollView/Power \n wait 0.6 \n"
             "absent CardDetailsPopup/_closeBtn \n tap _equipBtn \n wait 0.1 \n tap _cardSlots1"));
    EXPECT_EQ(Saved().cardsSaveData.openedSlot, 2);
}

}  // namespace

}  // namespace Game
