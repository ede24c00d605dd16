/*
 * Buys packs, rates the game and claims gifts through the shop's popups, and checks what is then
 * on screen, in the save and among the tracked events. Buy and Rate wrap the two sequences that
 * most tests share. Several tests relaunch the game in between, to show that a purchase, a rating
 * or a setting comes back from the save and does not just live in the session.
 */
#include "game/monetization/iap/IAPConfig.h"
#include "game/ui/shop/ShopScreen.h"
#include "tests/game/ui/MenuTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class ShopPageTest : public MenuTest {
protected:
    // The tile may be any object with a _buyButton under it, so sale popups are bought from in the
    // same way as shop tiles. The last wait leaves time for the purchase to be paid out and its
    // popup to close.
    [[nodiscard]] testing::AssertionResult Buy(std::string_view tile) {
        return Play(
            fmt::format("tap {}/_buyButton \n until StoreDialog/confirm 2 \n tap StoreDialog/confirm \n wait 4", tile));
    }

    // With 0 no star is touched and the popup's starting choice is sent. The star buttons count
    // from 0, so 3 stars tap _starBtns2.
    void Rate(int stars) {
        Raise(EventName::RATE_GAME);
        Player().Wait(0.3);
        if (stars > 0) Player().Tap(fmt::format("_starBtns{}", stars - 1));
        Player().Tap("RatePopup/_rateBtn");
    }
};

TEST_F(ShopPageTest, EveryPackHasATileAndOwnedOnesStayHidden) {
    StartAsVeteran();
    OpenPage("SHOP");
    for (const IAPPackData& pack : Configs().IAPConfig->packs) {
        EXPECT_TRUE(Player().IsVisible("ShopScreen/" + pack.id)) << pack.id;
    }
    EXPECT_EQ(Ui().MainMenu().ShopScreen().GetIAPPacks("unknown"), nullptr);
    // An id that no tile has must pass without harm, as the lookup above does with null.
    Raise(EventName::HIDE_NONCONSUMABLE_IAP, std::string("unknown"));

    // gem_1 can be bought again and keeps its tile, while the other two are owned for good and
    // lose theirs.
    for (const char* id : {"gem_1", "speed_forever", "remove_ad"}) ASSERT_TRUE(Buy(id));
    // The second pass repeats the checks after a relaunch, when what is owned can come only from
    // the save.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_TRUE(Play("expect gem_1 \n expect epic_pack \n absent speed_forever \n absent NoAds"));
        OpenPage("BATTLE");
        EXPECT_TRUE(Play("expect _btnPlay \n absent _saleNoAdsBtn"));
        Relaunch();
        if (launch == 0) OpenPage("SHOP");
    }
}

TEST_F(ShopPageTest, ASalePopupClosesEveryWayAndReportsIt) {
    StartAsVeteran();
    for (const char* button : {"_closeBtn", "_continueBtn"}) {
        ASSERT_TRUE(Play(
            fmt::format("tap _saleNoAdsBtn \n wait 0.3 \n tap PopupSaleNoAds/{} \n absent PopupSaleNoAds", button)));
    }
    ASSERT_TRUE(Play("tap _saleNoAdsBtn \n wait 0.3"));
    ASSERT_TRUE(Buy("PopupSaleNoAds"));
    EXPECT_TRUE(Play("absent PopupSaleNoAds \n absent _saleNoAdsBtn"));
    // Two closings by button and one by purchase make three ends.
    EXPECT_EQ(std::ranges::count(Tracked("iap_track", "action_name"), "_end"), 3);
}

TEST_F(ShopPageTest, EachSalePopupSellsItsOwnPack) {
    StartAsVeteran();
    for (const auto& [event, id] : {std::pair(EventName::SHOW_EPIC_PACK_SALE_POPUP, "epic_pack"),
                                    std::pair(EventName::SHOW_STARTER_PACK_SALE_POPUP, "starter_pack"),
                                    std::pair(EventName::SHOW_SPEED_UP_SALE_POPUP, "speed_forever"),
                                    std::pair(EventName::SHOW_NO_AD_SALE_POPUP, "combo_no_ad")}) {
        Raise(event);
        Player().Wait(0.3);
        ASSERT_TRUE(Buy(id));
        EXPECT_TRUE(Saved().IAPSavedData.IsPerchasedNonConsumable(id));
        // Only the main menu is left, so the purchase closed its popup and the next one starts
        // from the same stack.
        EXPECT_EQ(Ui().States().size(), 1u);
    }
}

TEST_F(ShopPageTest, FewerThanFiveStarsAreSavedAtOnce) {
    StartAsVeteran();
    Saved().rating = 2;
    // The saved rating is 2 beforehand, so the first pass also shows that the popup does not start
    // from the saved stars.
    for (int stars : {0, 3}) {
        Rate(stars);
        EXPECT_EQ(Saved().rating, stars);
        ASSERT_TRUE(Play("expect _thankGroup \n absent _rateGroup \n tap RatePopup/_closeBtn"));
    }
}

TEST_F(ShopPageTest, FiveStarsCountOnlyAfterTheReviewDialog) {
    GiveServices(R"({"reviewFails": true})");
    StartAsVeteran();
    Saved().rating = 2;
    Rate(5);
    // The failed review still thanks the player, but the rating stays at 2.
    ASSERT_TRUE(Play("until _thankGroup 3 \n until Toast 1"));
    EXPECT_EQ(Saved().rating, 2);

    GiveServices("{}");
    Relaunch();
    Rate(5);
    ASSERT_TRUE(Play("until ReviewDialog/close 3 \n tap ReviewDialog/close \n until _thankGroup 1"));
    Relaunch(1);
    EXPECT_EQ(Saved().rating, 5);
    EXPECT_FALSE(Player().IsVisible("RatePopup"));
}

TEST_F(ShopPageTest, ASecondPressWhileTheReviewIsUnderWayOpensNoSecondDialog) {
    StartAsVeteran();
    Rate(5);
    // This press falls before the dialog has come up. The half second after the first dialog is
    // closed gives a second one time to appear.
    Player().Tap("RatePopup/_rateBtn");
    EXPECT_TRUE(Play(R"(
        until ReviewDialog/close 3
        tap ReviewDialog/close
        until _thankGroup 1
        wait 0.5
        absent ReviewDialog)"));
}

TEST_F(ShopPageTest, TheSoundSwitchOutlastsTheLaunch) {
    StartAsVeteran();
    ASSERT_TRUE(Play("tap _settingBtn \n wait 0.3 \n expect \"SOUND: ON\" \n tap _soundBtn \n expect \"SOUND: OFF\""));
    Relaunch();
    ASSERT_TRUE(Play("tap _settingBtn \n wait 0.3 \n expect \"SOUND: OFF\""));
    // The button that was tapped is for sound effects, so the music setting must be untouched.
    EXPECT_TRUE(Saved().audioSetting.isBGMOn);
}

TEST_F(ShopPageTest, AGiftPaysInItsOwnCurrency) {
    StartAsVeteran();
    for (const auto& [type, message] :
         {std::pair(CurrencyType::Gem, "You got free gems!"), std::pair(CurrencyType::Star, "You got free stars!")}) {
        Raise(EventName::FREE_REWARD, type);
        Player().Wait(0.3);
        EXPECT_EQ(TextOf("_msgText"), message);
        ASSERT_TRUE(Play("tap FreeRewardPopup/_claimBtn \n wait 2.5 \n absent FreeRewardPopup"));
    }
    // A coin gift adds to neither of the sums below and leaves no entry in either track, so each
    // shows exactly one gift: 20 gems and 100 crowns.
    Raise(EventName::FREE_REWARD, CurrencyType::Coin);
    ASSERT_TRUE(Play("wait 0.3 \n tap FreeRewardPopup/_claimBtn \n absent FreeRewardPopup"));
    EXPECT_EQ(Purse().Diamond(), 20);
    EXPECT_EQ(Purse().Crown(), 100);
    EXPECT_THAT(Tracked("gem_track", "position"), ElementsAre("_free_reward"));
    EXPECT_THAT(Tracked("star_track", "position"), ElementsAre("_free_reward"));
}

}  // namespace

}  // namespace Game
