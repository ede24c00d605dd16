/*
 * Builds the main menu from the back to the front: background, pager with its four pages, then the
 * top bar, tabs and notice that lie over them. The pages come first because the navigation bar
 * needs the pager, to which it hands its toggles. The badge comes last, since it hangs on a tab
 * that must exist by then. Along the way the builders store references in the fields of the menu,
 * HUD, bars and tabs, which is how those classes reach their parts.
 */
#include "scenes/ui/menu/MainMenuLayout.h"

#include "engine/base/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapPager.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/MainHUD.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/menu/NavBarHUD.h"
#include "game/ui/menu/TabMainMenu.h"
#include "game/ui/menu/TopBarHUD.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "scenes/ui/cards/CardsLayout.h"
#include "scenes/ui/episodes/BattlePageLayout.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"
#include "scenes/ui/shop/ShopLayout.h"
#include "scenes/ui/workshop/WorkshopLayout.h"

namespace Scenes {
namespace {

// The bar heights serve twice, for docking the bars and for insetting the pages between them, so
// changing one moves both.
constexpr float kTopBarHeight = 144;
constexpr float kNavBarHeight = 220;
/// How far the selected tab stands out above the others.
constexpr float kTabRise = 24;
// The top bar's title, the toggle that starts on and the pager's first page are all taken from
// this, so they agree when the menu opens.
constexpr auto kStartingPage = MainHUD::BATTLE;

TopBarHUD& BuildTopBar(RectTransform& rect) {
    auto& bar = rect.Add<TopBarHUD>();
    rect.AddChild("Edge").DockBottom(6).Add<Image>(Palette::kInk);
    RectTransform& title = rect.AddChild("_screenTitle").Place(Anchor::kLeft, {36, 2}, {290, 90}, Anchor::kLeft);
    bar._screenTitle = &Label(title, ToText(kStartingPage), 56, TextAlign::Left);

    // Places a piece by its right edge, measured from the bar's right end. The settings button
    // spans -130 to -26, the gems -424 to -154 and the crowns end at -450, which leaves gaps of 24
    // and 26. Widening one means moving those to its left.
    const auto place = [&](std::string name, float x, Vec2 size) -> RectTransform& {
        return rect.AddChild(std::move(name)).Place(Anchor::kRight, {x, 2}, size, Anchor::kRight);
    };
    const Counter crowns =
        CurrencyCounter(place("Crowns", -450, {270, 76}), CurrencyType::Star, "_crownRect", "_crownText");
    bar._crownRect = &crowns.icon.GetRect();
    bar._crownText = &crowns.text;
    const Counter gems =
        CurrencyCounter(place("Diamonds", -154, {270, 76}), CurrencyType::Gem, "_diamondRect", "_diamondText");
    bar._diamondRect = &gems.icon.GetRect();
    bar._diamondText = &gems.text;
    // The capsules have the bar's own colour, so they are darkened to stand out.
    for (const Text* amount : {bar._crownText, bar._diamondText}) {
        // The amount's parent is the capsule itself, whose image `CurrencyCounter` adds through
        // `Panel`. This relies on the text being a direct child of it.
        amount->Object().Parent()->Get<Image>()->SetColor(Color::Hex(0x9A9AA6));
    }

    const ButtonParts settings = IconButton(place("_settingBtn", -26, {104, 104}), Palette::kBlue, "icons/gear");
    bar._settingBtn = &settings.Tracked(Placement::main_menu, "setting").button;
    return bar;
}

TabMainMenu& BuildTab(RectTransform& row, MainHUD::MainMenuScreen page, ToggleGroup& group) {
    // This one name becomes the object's name, the caption and, in lower case, the tracking id and
    // the icon's file name. Renaming a page's text therefore calls for a new icon file too.
    const std::string name = ToText(page);
    RectTransform& rect = row.AddChild(name);
    auto& tab = rect.Add<TabMainMenu>();
    tab._toggle = &rect.Add<Toggle>(page == kStartingPage);
    tab._toggle->SetGroup(group);
    rect.Add<ButtonClickAudio>();
    rect.Add<UIButtonTracking>(Placement::main_menu, "tab_" + ToLower(name));

    tab._backgroundImage = &Panel(rect, "ui/tab_normal");
    // Read back from the image, so that the tab can return to the sprite it began with after
    // showing the selected one.
    tab._normalSprite = tab._backgroundImage->GetSprite();
    tab._selectedSprite = Sprite::Load("ui/tab_selected");

    RectTransform& stand = rect.AddChild("Stand").Place(Anchor::kBottom, {0, 120}, {104, 104});
    tab._iconImage = &Picture(stand.AddChild("_iconImage"), "icons/tab_" + ToLower(name));
    // Selected and normal tabs share one icon; the lock is the only different one.
    tab._normalIcon = tab._selectedIcon = tab._iconImage->GetSprite();
    tab._lockIcon = Sprite::Load("icons/lock");
    tab._offsetY = 22;
    tab._scale = 1.4f;
    Label(rect.AddChild("Label").DockBottom(52, {12, 0, 12, 12}), name, 36);
    return tab;
}

NavBarHUD& BuildNavBar(RectTransform& rect, SnapPager& pager) {
    auto& bar = rect.Add<NavBarHUD>();
    bar._scrollSnap = &pager;
    auto& row = rect.Add<RowLayout>();
    // The tabs share the bar's width equally and take its full height, so they need no sizes of
    // their own.
    row.sharesLength = row.stretchesAcross = true;

    auto& group = rect.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // The order matters. It has to match the order in which `BuildMainMenuScreen` adds the pages,
    // because the pager receives the toggles as a plain list, and `Tabs()` is later indexed with
    // `MainHUD::SHOP`.
    for (auto page : {MainHUD::SHOP, MainHUD::CARDS, MainHUD::BATTLE, MainHUD::UPGRADE}) {
        bar._toggleButtons.push_back(&BuildTab(rect, page, group));
        toggles.push_back(bar._toggleButtons.back()->_toggle);
    }
    pager.SetTabs(std::move(toggles));
    return bar;
}

CanvasGroup& BuildComingSoonNotice(RectTransform& rect) {
    Panel(rect, "ui/pill");
    Label(rect.AddChild("Label"), "Coming Soon!", 52);
    auto& group = rect.Add<CanvasGroup>();
    // The notice lies over the middle of the pages, so touches must pass through it to reach them.
    group.SetBlocksTouches(false);
    return group;
}

MainHUD& BuildHud(RectTransform& rect, SnapPager& pager) {
    auto& hud = rect.Add<MainHUD>();
    hud._topBar = &BuildTopBar(rect.AddChild("TopBar").DockTop(kTopBarHeight));
    hud._navBar = &BuildNavBar(rect.AddChild("NavBar").DockBottom(kNavBarHeight), pager);
    hud._comingSoonCanvasGroup =
        &BuildComingSoonNotice(rect.AddChild("_comingSoonCanvasGroup").Place(Anchor::kCentre, {0, 0}, {520, 110}));
    return hud;
}

RectTransform& BuildFreeRewardBadge(const TabMainMenu& shopTab) {
    // A child of the shop tab, so it moves along with the tab.
    RectTransform& badge = RectOf(shopTab).AddChild("_notiRect").Place(Anchor::kBottom, {82, 158}, {56, 56});
    Picture(badge, "ui/badge", Palette::kRed.face);
    Label(badge.AddChild("Label"), "!", 34);
    return badge;
}

}  // namespace

MainMenuScreen& BuildMainMenuScreen(RectTransform& canvas) {
    auto& menu = AddScreen<MainMenuScreen>(canvas, "MainMenuScreen");
    menu._isHideOtherScreen = true;
    RectOf(menu).Add<Image>(Palette::kWell);
    RectTransform& area = SafeArea(menu);

    // The bottom inset is 220 - 24 = 196, so the pages reach 24 units behind the navigation bar.
    // That fills the strip above the unselected tabs, where the selected one stands out.
    RectTransform& middle = area.AddChild("Pages").Stretch({0, kTopBarHeight, 0, kNavBarHeight - kTabRise});
    middle.Add<Image>(Palette::kPanel);
    Panel(middle.AddChild("Pattern"), "ui/pattern").mode = Image::Mode::Tiled;

    auto& pager = middle.AddChild("_scrollSnap").Add<SnapPager>(kStartingPage);
    menu._scrollSnap = &pager;
    menu._scrollRect = &pager.View();
    // Shop, cards, battle, workshop: the same order as the tabs in `BuildNavBar`. A new page needs
    // its tab at the same position.
    menu._shopScreen = &BuildShopScreen(pager.AddPage("ShopScreen"));
    menu._cardsScreen = &BuildCardsPage(pager.AddPage("CardsScreen"));
    menu._battleScreen = &BuildBattleScreen(pager.AddPage("BattleScreen"));
    menu._workshopScreen = &BuildWorkshopScreen(pager.AddPage("WorkshopScreen"));

    // Added to the area after the pages, so that the bars and the notice come in front of them.
    menu.mainHUD = &BuildHud(area.AddChild("mainHUD"), pager);
    menu._notiRect = &BuildFreeRewardBadge(*menu.BottomNavigation().Tabs()[MainHUD::SHOP]);
    return menu;
}

}  // namespace Scenes
