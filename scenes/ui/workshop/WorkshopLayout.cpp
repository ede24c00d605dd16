/*
 * Builds the widgets of the workshop page and of the upgrade details popup, and stores pointers to
 * them in the fields of the game's components. The page gets three scrolling panels, which take
 * their upgrade groups from `GameAssets`, and below them a bar of tabs. Panels and tabs are linked
 * only by position: both lists are filled in the order attack, defense, utility. The rows
 * themselves are not built here; a panel receives `UpgradeRow` as a function to build them with.
 * Texts that depend on an upgrade start out empty.
 */
#include "scenes/ui/workshop/WorkshopLayout.h"

#include "engine/base/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameAssets.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/ui/widgets/ToggleButtonGroup.h"
#include "game/ui/workshop/UnlockUpgradeGroupButton.h"
#include "game/ui/workshop/WorkShopItem.h"
#include "game/ui/workshop/WorkShopUpgradeDetailsPopup.h"
#include "game/ui/workshop/WorkshopPanels.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"
#include "scenes/ui/kit/Sparkles.h"

namespace Scenes {
namespace {

// Serves both as the height of the tab bar and as the space that the panels leave free at the
// bottom, so that the last row is not hidden behind the tabs.
constexpr float kTabsHeight = 170;

/// The upgrade's picture, all of which is the button for its details.
void BuildRowIcon(RectTransform& rect, WorkShopItem& item) {
    Panel(rect, "ui/well");
    item._showInfoButton = &rect.Add<Button>();
    rect.Add<UIButtonTracking>(Placement::upgrade, "info");
    item._icon = &Picture(rect.AddChild("_icon").Stretch(Insets::All(20)), "");
    Picture(rect.AddChild("Info").Place(Anchor::kTopRight, {-8, -8}, {54, 54}), "icons/info");
    item._upgradeEffect = &Sparkles(rect.AddChild("_upgradeEffect"), Palette::kGold.face, 130);
}

// Turns the given object into one row. `AddPanel` stores this function as the panel's item
// template, so it must work on its argument alone and fill in everything the row needs.
WorkShopItem& UpgradeRow(SceneObject& root) {
    RectTransform& row = RectTransform::Of(root).Place(Anchor::kTop, {0, 0}, {1020, 204});
    auto& item = row.Add<WorkShopItem>();
    Panel(row, "ui/row");
    BuildRowIcon(row.AddChild("_showInfoButton").Place(Anchor::kLeft, {104, 0}, {156, 156}), item);

    // The pivot is at the left as well, so x is the left edge of the line: it runs from 214 to 690
    // in a row 1020 wide.
    const auto addLine = [&](std::string name, float y, float size, TextAlign align) {
        return &Label(row.AddChild(std::move(name)).Place(Anchor::kLeft, {214, y}, {476, 70}, Anchor::kLeft), "", size,
                      align);
    };
    item._titleText = addLine("_titleText", 38, 48, TextAlign::Left);
    item._valueText = addLine("_valueText", -34, 54, TextAlign::Left);
    item._valueText->SetColor(Palette::kValueText);
    // Shares its box with the value line, which is aligned left while this one is aligned right.
    // Both texts together have to fit into the 476 units.
    item._effectText = addLine("_effectText", -34, 54, TextAlign::Right);
    item._effectText->SetColor(Palette::kGold.face);

    const ButtonParts buy =
        PlainButton(row.AddChild("_upgradeButton").Place(Anchor::kRight, {-168, 0}, {280, 128}), Palette::kGreen);
    item._costText = &WithCurrency(buy.AddLabel("_costText", "", 52), CurrencyType::Star);
    item._upgradeButton = &buy.Tracked(Placement::upgrade, "upgrade").button;
    item._buttonPressDown = &buy.view;
    return item;
}

UnlockUpgradeGroupButton& BuildGroupButton(RectTransform& rect) {
    auto& unlock = rect.Add<UnlockUpgradeGroupButton>();
    const ButtonParts parts = PlainButton(rect, Palette::kGold);
    // The positions are fractions of the button's width. At 1020 units, 0.102 and 0.21 come to
    // about 104 and 214, the same x as the icon and the text lines of an upgrade row, so the
    // columns line up.
    parts.AddIcon("icons/lock", 112, 0.102f);
    unlock._textTitle = &parts.AddLabel("_textTitle", "", 48, 0.21f, 0.69f);
    unlock._textTitle->Style().align = TextAlign::Left;
    unlock._textCost = &WithCurrency(parts.AddLabel("_textCost", "", 52, 0.69f, 1), CurrencyType::Star);
    unlock.button = &parts.Tracked(Placement::upgrade, "unlock_group").button;
    unlock._buttonPressDown = &parts.view;
    return unlock;
}

// `Kind` has to derive from `WorkshopPanel`, because the shared fields are filled in through that
// base. The order of the calls decides the panel's index.
template <class Kind>
void AddPanel(WorkshopScreen& screen, const std::vector<WorkshopUpgradeGroupData>& groups) {
    // Read before the panel is appended, so it is the panel's own index: the first call gets 0,
    // the name `_workshopPanels0`, and is the only one that starts visible.
    const std::size_t index = screen._workshopPanels.size();
    RectTransform& rect =
        RectOf(screen).AddChild(fmt::format("_workshopPanels{}", index)).Stretch({0, 0, 0, kTabsHeight});
    rect.Object().SetActive(index == 0);
    RectTransform& rows = VerticalList(rect, 22, Insets::All(30)).Content();

    WorkshopPanel& panel = rect.Add<Kind>();
    panel._workshopUpgradeGroupDatas = groups;
    panel._itemTemplate = UpgradeRow;
    panel._rootContents = &rows.Object();
    // The button is a child of the same content object that `_rootContents` names, so it scrolls
    // with the list. It is already there before the panel has any rows.
    panel._unlockUpgradeBtn =
        &BuildGroupButton(rows.AddChild("_unlockUpgradeBtn").Place(Anchor::kTop, {0, 0}, {1020, 180}));
    screen._workshopPanels.push_back(&panel);
}

// The tracking name comes from the title: "ATTACK" is tracked as "tab_attack". Changing the
// caption therefore changes the name in the analytics too.
ToggleButton& BuildTab(RectTransform& rect, std::string_view title) {
    const ButtonParts parts = PlainButton(rect, Palette::kGold);
    auto& tab = rect.Add<ToggleButton>();
    tab.button = &parts.Tracked(Placement::upgrade, "tab_" + ToLower(title)).button;
    // The toggle recolours the button's own face and lip; the lip takes the place of the icon. An
    // inactive tab thus looks like a flat row, and an active one like a gold button.
    tab.mainBtnImg = parts.view._images.front();
    tab.iconImg = parts.view._lip;
    tab.textMesh = &parts.AddLabel("Label", title, 44);
    tab.toggleButtonConfig = {.mainNormalColor = Palette::kRow,
                              .mainToggledColor = Palette::kGold.face,
                              .iconNormalColor = Palette::kPanel,
                              .iconToggledColor = Palette::kGold.lip,
                              .textNormalColor = Palette::kSoftText,
                              .textToggledColor = kWhite};
    return tab;
}

void BuildTabs(RectTransform& rect, WorkshopScreen& screen) {
    rect.Add<Image>(Palette::kWell.WithAlpha(0.6f));
    auto& row = rect.Add<RowLayout>(18);
    row.padding = {30, 20, 30, 36};
    // The tabs get no size of their own, so the row must set it: they divide the width among them
    // and fill the height, which is 170 - 20 - 36 = 114 units.
    row.sharesLength = row.stretchesAcross = true;
    screen._bottomCanvasGroup = &rect.Add<CanvasGroup>();
    screen._toggleButtonGroup = &rect.Add<ToggleButtonGroup>();

    auto& tabs = screen._toggleButtonGroup->toggleButtons;
    for (std::string_view title : {"ATTACK", "DEFENSE", "UTILITY"}) {
        // The size is read before the new tab is appended, so the names run from `toggleButtons0`
        // to `toggleButtons2`.
        tabs.push_back(&BuildTab(rect.AddChild(fmt::format("toggleButtons{}", tabs.size())), title));
    }
}

// The callers pass x = -188 and 188. With boxes 350 wide that leaves 2 * 188 - 350 = 26 units
// between them, and 67 on either side of a panel 860 wide.
Text& BuildLevelBox(RectTransform& panel, float x, std::string_view caption, std::string name) {
    RectTransform& box = panel.AddChild("LevelBox").Place(Anchor::kBottom, {x, 150}, {350, 180});
    Panel(box, "ui/panel", Palette::kPopupWell);
    Paragraph(box.AddChild("Caption").DockTop(50, {16, 18, 16, 0}), caption, 36);
    return Label(box.AddChild(std::move(name)).DockBottom(96, {16, 0, 16, 14}), "", 72);
}

}  // namespace

WorkshopScreen& BuildWorkshopScreen(RectTransform& page) {
    auto& screen = page.Add<WorkshopScreen>();
    const WorkshopGroups& groups = GameAssets::Get().workshopGroups;
    AddPanel<WorkshopAttackPanel>(screen, groups.attack);
    AddPanel<WorkshopDefensePanel>(screen, groups.defense);
    AddPanel<WorkshopUtilsPanel>(screen, groups.utils);
    BuildTabs(page.AddChild("_toggleButtonGroup").DockBottom(kTabsHeight), screen);
    return screen;
}

WorkShopUpgradeDetailsPopup& BuildWorkShopUpgradeDetailsPopup(RectTransform& canvas) {
    auto& popup = AddScreen<WorkShopUpgradeDetailsPopup>(canvas, "WorkShopUpgradeDetailsPopup");
    const PopupFrame frame = AddPopupFrame(Backdrop(popup), {860, 600}, "");
    RectTransform& panel = frame.panel;
    popup._mainRect = &panel;
    popup._closeBtn = &CloseButton(panel, "_closeBtn").Tracked(Placement::upgrade_detail, "close").button;
    popup._upgradeName = &frame.title;
    // The frame's title doubles as the upgrade's name, so its object is renamed after the field
    // that points to it.
    frame.title.Object().SetName("_upgradeName");

    // The bottom inset of 260 keeps the text clear of the level boxes. In a panel 600 high, 600 -
    // 96 - 260 = 244 units remain for it.
    popup._upgradeDescription = &Paragraph(panel.AddChild("_upgradeDescription").Stretch({64, 96, 64, 260}), "", 44);
    popup._currentLevelText = &BuildLevelBox(panel, -188, "Current level", "_currentLevelText");
    popup._currentLevelText->SetColor(Palette::kValueText);
    popup._maxLevelText = &BuildLevelBox(panel, 188, "Max level", "_maxLevelText");
    return popup;
}

}  // namespace Scenes
