/*
 * Plays the main menu around its pages: tabs and swipes, locked pages, the purse display, popups
 * on opening and the coming-soon notice. Progress comes from a veteran start or a given save, and
 * later launches are used where a popup depends on the day. Many checks change something while an
 * animation is still running and then look at what the screen settles on.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/MainHUD.h"
#include "game/ui/menu/NavBarHUD.h"
#include "game/ui/menu/TabMainMenu.h"
#include "tests/game/ui/MenuTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, TabsAndSwipesKeepPageAndTitleTogether) {
    StartAsVeteran();
    EXPECT_EQ(TextOf("_screenTitle"), "BATTLE");

    OpenPage("SHOP");
    EXPECT_EQ(TextOf("_screenTitle"), "SHOP");
    // Dragging to the left moves on to the next page, here from the shop to the cards.
    ASSERT_TRUE(Play("expect ShopScreen \n drag 450,400 100,400 \n wait 1 \n expect CardsScreen \n absent ShopScreen"));
    EXPECT_EQ(TextOf("_screenTitle"), "CARDS");
    // One visit to the shop is tracked as one beginning and one end, although it was left by
    // swiping.
    EXPECT_THAT(Tracked("iap_track", "action_name"), ElementsAre("_show", "_end"));

    // The second tab comes while the pages still slide: it is shown as selected, but the pages and the title keep to
    // the first, and once they rest the tab bar does too.
    const auto& tabs = Ui().MainMenu().BottomNavigation().Tabs();
    const TabMainMenu& shop = *tabs[MainHUD::SHOP];
    const TabMainMenu& workshop = *tabs[MainHUD::UPGRADE];
    ASSERT_TRUE(Play("tap NavBar/SHOP \n tap NavBar/UPGRADE"));
    EXPECT_EQ(workshop._backgroundImage->GetSprite(), workshop._selectedSprite);
    ASSERT_TRUE(Play("wait 1 \n expect ShopScreen \n absent WorkshopScreen"));
    EXPECT_EQ(TextOf("_screenTitle"), "SHOP");
    EXPECT_TRUE(shop.Toggle().IsOn());
    EXPECT_EQ(shop._backgroundImage->GetSprite(), shop._selectedSprite);
    EXPECT_EQ(workshop._backgroundImage->GetSprite(), workshop._normalSprite);
}

TEST_F(MainMenuTest, LockedCardsLockTheShopAndSwiping) {
    // Only the upgrade page is unlocked in this save, so neither the shop nor the cards can be
    // opened from the battle page.
    GiveSave(R"({"isUpgradeScreenUnlocked": true})");
    Start();
    OpenPage("SHOP");
    OpenPage("CARDS");
    // Neither the two taps nor the swipe may leave the battle page.
    EXPECT_TRUE(Play("drag 100,400 450,400 \n wait 1 \n expect BattleScreen \n absent _notiRect"));
    OpenPage("UPGRADE");
    EXPECT_TRUE(Play("expect WorkshopScreen"));
}

TEST_F(MainMenuTest, ShowingBanksTheRunAndRaisesTheLastEventLeftOnce) {
    StartAsVeteran();
    StartRun();
    Run().SetCrown(250);
    Raise(EventName::MAIN_MENU);
    // Two events are left for the next showing and only the later one is raised: settings open and
    // the rating does not.
    Ui().SubscribeMainMenuShowEvent(EventName::RATE_GAME, kNoPayload);
    Ui().SubscribeMainMenuShowEvent(EventName::SETTING, kNoPayload);
    Player().Wait(kCollectSeconds);
    EXPECT_EQ(Purse().Crown(), 250);
    EXPECT_EQ(TextOf("_crownText"), "250");
    ASSERT_TRUE(Play("absent RatePopup \n tap SettingPopup/_closeBtn"));

    // The run still holds its 250 crowns, so showing the menu again banks them again, 250 + 250 =
    // 500. The event was used up by the first showing and must not return.
    Ui().MainMenu().Show(false);
    EXPECT_EQ(Purse().Crown(), 500);
    EXPECT_TRUE(Play("wait 0.1 \n absent SettingPopup"));
}

TEST_F(MainMenuTest, TopBarEndsOnWhatIsInThePurse) {
    StartAsVeteran();
    Purse().AddCrown(100, true);
    Purse().AddDiamond(50, true);
    Player().Wait(0.5);
    // The purse changes while the icons are still flying, and the display has to end on the new
    // values. Fractions are cut off, not rounded: 40.7 shows as 40.
    Purse().SetCrown(40.7);
    Purse().SetDiamond(30);
    Player().Wait(kCollectSeconds);
    EXPECT_EQ(TextOf("_crownText"), "40");
    EXPECT_EQ(TextOf("_diamondText"), "30");
}

TEST_F(MainMenuTest, ALaterDayOpensWithTheRatingAndThenWithTheEpicPack) {
    StartAsVeteran();
    Saved().rating = 0;
    Relaunch();
    // A relaunch without a change of day shows neither popup.
    ASSERT_TRUE(Play("absent RatePopup \n absent PopupSaleEpicPack"));
    Relaunch(1);
    // The rating goes first and closing it does not bring up the pack, which has to wait for the
    // next launch.
    ASSERT_TRUE(Play("expect RatePopup \n tap RatePopup/_closeBtn \n absent PopupSaleEpicPack"));
    Relaunch();
    EXPECT_TRUE(Play("expect PopupSaleEpicPack \n absent RatePopup"));
}

TEST_F(MainMenuTest, ComingSoonNoticeStartsAfresh) {
    StartAsVeteran();
    MainHUD& hud = *Ui().MainMenu().mainHUD;
    const CanvasGroup& notice = *hud._comingSoonCanvasGroup;
    EXPECT_EQ(notice.Alpha(), 0);

    // The second round begins while the first notice is still fully shown, so the effect must jump
    // back to invisible and to height 0 before it rises again.
    for (int round = 0; round < 2; ++round) {
        hud.PlayCommingSoonEffect();
        EXPECT_EQ(notice.Alpha(), 0);
        EXPECT_EQ(notice.Object().LocalPosition().y, 0);
        Player().Wait(0.6);
        EXPECT_EQ(notice.Alpha(), 1);
        EXPECT_EQ(notice.Object().LocalPosition().y, 180);
    }
    // Together with the wait in the loop, the notice is gone 1.2 s after its last start.
    Player().Wait(0.6);
    EXPECT_EQ(notice.Alpha(), 0);
}

}  // namespace

}  // namespace Game
