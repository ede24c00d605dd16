/*
 * Builds the screen shown over a battle, in two parts inside the safe area: counters and pause at
 * the top, and the squad's sheet at the bottom. The sheet gets one row of purchases for each unit
 * type a run can have, a footer that unlocks the next unit, and the speed control and chest above
 * its edge. The builders only create widgets and store pointers to them in the screen and its
 * components. `SquadSheet` later sets the sheet's height from the rows that are active.
 */
#include "scenes/ui/battle/GameplayLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "game/battle/speed/GameSpeedButton.h"
#include "game/battle/speed/GameSpeedController.h"
#include "game/core/GameAssets.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/battle/UIControlUnit.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "scenes/ui/battle/SquadSheet.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

void BuildTopBar(RectTransform& area, GamePlayScreen& screen) {
    RectTransform& moneyRect = area.AddChild("Money").Place(Anchor::kTopLeft, {156, -70}, {260, 74});
    const Counter money = CurrencyCounter(moneyRect, CurrencyType::Coin, "_imgMoney", "txtMoney");
    screen._imgMoney = &money.icon;
    screen.txtMoney = &money.text;
    RectTransform& crownRect = area.AddChild("Crowns").Place(Anchor::kTopLeft, {156, -160}, {260, 74});
    const Counter crowns = CurrencyCounter(crownRect, CurrencyType::Star, "_imgCrown", "_txtCrown");
    screen._imgCrown = &crowns.icon;
    screen._txtCrown = &crowns.text;

    screen._txtLevel = &Label(area.AddChild("_txtLevel").Place(Anchor::kTop, {0, -70}, {460, 90}), "", 70);
    RectTransform& allies = area.AddChild("Allies").Place(Anchor::kTop, {0, -152}, {200, 64});
    // The pill is only a backing, so it lets touches through to the field.
    Panel(allies, "ui/pill").takesTouches = false;
    Picture(allies.AddChild("Icon").Place(Anchor::kLeft, {38, 0}, {48, 48}), "icons/ally");
    screen.txtCountAlly = &Label(allies.AddChild("txtCountAlly").Stretch({62, 0, 14, 0}), "", 38);

    RectTransform& pause = area.AddChild("btnPause").Place(Anchor::kTopRight, {-86, -88}, {116, 120});
    screen.btnPause = &IconButton(pause, Palette::kBlue, "icons/pause").Tracked(Placement::gameplay, "pause").button;
}

// Three buttons share this one rect: permanent speed, running speed and the ad that grants it.
// None is placed apart from the others, so they lie on the same spot and `GameSpeedButton` holds
// all three.
void BuildSpeedControl(RectTransform& rect, GamePlayScreen& screen) {
    auto& speed = rect.Add<GameSpeedButton>();
    speed._speedUpSprite = Sprite::Load("icons/speed_fast");
    speed._normalSpeedSprite = Sprite::Load("icons/speed_normal");
    screen._gameSpeedButton = &speed;

    // Icon and text are references to pointers, so the caller's fields are set directly. The icon
    // is made 128 large and scaled by half, so it shows at 64. The label is the configured speed,
    // such as "x2" for a scale of 2.
    const auto addButton = [&](std::string name, Image*& icon, Text*& text) {
        const ButtonParts parts = PlainButton(rect.AddChild(std::move(name)), Palette::kPurple);
        icon = &parts.AddIcon("icons/speed_fast", 128, 0.24f);
        icon->Object().SetLocalScale(0.5f);
        text = &parts.AddLabel("Label", fmt::format("x{}", GameAssets::Get().configs.TempSpeedScale()), 38, 0.42f, 1);
        return parts;
    };
    speed._perminateButton =
        &addButton("_perminateButton", speed._speedPerminateIcon, speed._speedPerminateText).button;
    speed._activeButton = &addButton("_activeButton", speed._speedActiveIcon, speed._speedActiveText).button;

    // `GameSpeedButton` is given no icon or text for the ad button, so these two only satisfy the
    // helper's parameters.
    Image* offerIcon = nullptr;
    Text* offerText = nullptr;
    const ButtonParts offer =
        addButton("_watchAdButton", offerIcon, offerText).Tracked(Placement::gameplay, "speed_up");
    Picture(offer.face.AddChild("VideoBadge").Place(Anchor::kTopRight, {-10, 0}, {60, 60}), "icons/video_ad");
    speed._watchAdButton = &offer.button;

    // The remaining time hangs below the active button and so is hidden along with it. This needs
    // `_activeButton` to be set already.
    RectTransform& time = speed._activeButton->GetRect().AddChild("_txtTimeRemaining");
    screen._gameSpeedController = &rect.Add<GameSpeedController>();
    screen._gameSpeedController->_txtTimeRemaining = &Label(time.Place(Anchor::kTop, {0, 26}, {200, 46}), "", 34);
}

void BuildChest(RectTransform& rect, GamePlayScreen& screen) {
    screen._offerButtonRect = &rect;
    screen._btnOffer = &rect.Add<Button>();
    // This button is put together by hand instead of by the kit, so its click sound is added here.
    rect.Add<ButtonClickAudio>();
    Picture(rect, "ui/circle", Palette::kInk);
    screen._offerTimerRingImg =
        &Picture(rect.AddChild("_offerTimerRingImg").Stretch(Insets::All(6)), "ui/ring", Palette::kGold.face);
    screen._offerTimerRingImg->fill = Image::Fill::Clockwise;
    screen._chestRect = &rect.AddChild("_chestRect").Place(Anchor::kCentre, {0, 0}, {92, 92});
    Picture(*screen._chestRect, "icons/chest");
}

struct Purchase {
    Button* button;
    Text* value;
    Text* price;
    ButtonPressDown* view;
};

/// One of a row's four columns: an icon and its value above a button with the price.
Purchase AddPurchase(RectTransform& row, int column, const Sprite& icon, std::array<std::string, 3> names) {
    // Each column is a quarter of the row: column 2 runs from 0.5 to 0.75. Names come in the order
    // button, value, price.
    const float left = static_cast<float>(column) / 4;
    RectTransform& cell = row.AddChild("Cell").StretchBetween({left, 0}, {left + 0.25f, 1}, {6, 0, 6, 0});
    // The first column shows the unit itself and gets a larger picture. The sprite is passed in
    // already loaded, so it is set on the picture instead of being named.
    Picture(cell.AddChild("Icon").Place(Anchor::kTopLeft, {42, -36}, Vec2(column == 0 ? 76 : 56)), "").SetSprite(icon);
    Text& value = Label(cell.AddChild(names[1]).DockTop(64, {74, 4, 4, 0}), "", column == 0 ? 44 : 38);

    const ButtonParts buy =
        PlainButton(cell.AddChild(names[0]).DockBottom(96).SetPivot(Anchor::kCentre), Palette::kGreen);
    Text& price = WithCurrency(buy.AddLabel(names[2], "", 42), CurrencyType::Coin);
    return {&buy.button, &value, &price, &buy.view};
}

UIControlUnit& AddUnitRow(RectTransform& list, EntityUnitType type) {
    RectTransform& rect = list.AddChild(std::string(EnumName(type))).DockTop(SquadSheet::kRowHeight);
    Panel(rect, "ui/row");
    auto& row = rect.Add<UIControlUnit>();
    row.unitType = type;

    // The heights fit exactly: a row of 182 less insets of 6 and 12 leaves 164, which is the
    // value's 4 + 64 plus the price button's 96. Changing `kRowHeight` opens a gap or makes them
    // overlap.
    RectTransform& cells = rect.AddChild("Cells").Stretch({10, 6, 10, 12});
    // Returns a tuple for `std::tie` below. Value and price are both `Text*`, so swapping them
    // would compile and show each figure in the other's place; keep the order button, value,
    // price, view.
    const auto add = [&](int column, const Sprite& icon, std::array<std::string, 3> names) {
        const Purchase parts = AddPurchase(cells, column, icon, std::move(names));
        return std::tuple(parts.button, parts.value, parts.price, parts.view);
    };
    std::tie(row.btnSpawnUnit, row.txtCountEntity, row.txtPriceEntity, row._spawnUnitButtonView) = add(
        0, GameAssets::Get().configs.GetUnitData(type)->Sprite, {"btnSpawnUnit", "txtCountEntity", "txtPriceEntity"});
    std::tie(row.btnPower, row.txtCurrentPower, row.txtPricePower, row._powerButtonView) =
        add(1, Sprite::Load("icons/power"), {"btnPower", "txtCurrentPower", "txtPricePower"});
    std::tie(row.btnHealth, row.txtCurrenthealth, row.txtPriceHealth, row._healthButtonView) =
        add(2, Sprite::Load("icons/health"), {"btnHealth", "txtCurrenthealth", "txtPriceHealth"});
    std::tie(row.btnAtkSpd, row.txtCurrentATKSPD, row.txtPriceATKSPD, row._atkSpdButtonView) =
        add(3, Sprite::Load("icons/attack_speed"), {"btnAtkSpd", "txtCurrentATKSPD", "txtPriceATKSPD"});
    return row;
}

void BuildUnlockButton(RectTransform& rect, GamePlayScreen& screen) {
    // This is the sheet's footer. When it is switched off, `SquadSheet` gives its 140 back to the
    // rows and keeps only a margin of 22.
    screen._unlockNewUnitPanel = &rect.Object();
    RectTransform& buttonRect = rect.AddChild("btnUnlockNewUnit").Place(Anchor::kCentre, {0, 0}, {700, 112});
    const ButtonParts unlock = PlainButton(buttonRect, Palette::kGold).Tracked(Placement::gameplay, "new_unit");
    unlock.AddLabel("Label", "NEW UNIT", 48, 0.06f, 0.56f);
    screen.costUnlockNewUnitTxt =
        &WithCurrency(unlock.AddLabel("costUnlockNewUnitTxt", "", 48, 0.56f, 0.94f), CurrencyType::Coin);
    screen.btnUnlockNewUnit = &unlock.button;
    screen._unlockNewUnitButtonView = &unlock.view;
}

/// The first type of a run and those of the wheel.
std::vector<EntityUnitType> TypesOfARun() {
    const GameAssets& assets = GameAssets::Get();
    // Works on a vector of its own. The start unit is erased before it is put in front, so it
    // appears once whether or not the wheel offers it: with start unit A, both B, A, C and B, C
    // become A, B, C.
    std::vector types = assets.luckySpinConfig.AvailableUnits();
    std::erase(types, assets.configs.startUnit);
    types.insert(types.begin(), assets.configs.startUnit);
    return types;
}

void BuildSheet(RectTransform& area, GamePlayScreen& screen) {
    // The height of 0 is a placeholder, which `SquadSheet` replaces when it is enabled.
    RectTransform& rect = area.AddChild("Sheet").DockBottom(0);
    // It reaches on below the safe area, behind the banner.
    Panel(rect.AddChild("Background").Stretch({-6, 0, -6, -400}), "ui/sheet");

    // `SquadSheet` reads `rows` and `footer` without a check as soon as it is enabled, so both
    // must be set before that. With the footer shown, two rows want 22 + 2 * 194 - 12 + 140 = 538.
    // Three want 732, which is over the limit of 590 on the shortest screen, so they scroll.
    auto& sheet = rect.Add<SquadSheet>();
    sheet.rows = &VerticalList(rect.AddChild("Rows"), SquadSheet::kRowGap, {20, 0, 20, 0});
    for (const EntityUnitType type : TypesOfARun())
        screen.UIControlUnit.push_back(&AddUnitRow(sheet.rows->Content(), type));
    sheet.footer = &rect.AddChild("_unlockNewUnitPanel").DockBottom(SquadSheet::kFooterHeight);
    BuildUnlockButton(*sheet.footer, screen);

    // Speed control and chest are anchored to the sheet's top edge with a positive offset, so they
    // stand above it and move with it as the sheet grows.
    BuildSpeedControl(rect.AddChild("_gameSpeedButton").Place(Anchor::kTopLeft, {122, 80}, {196, 116}), screen);
    BuildChest(rect.AddChild("_btnOffer").Place(Anchor::kTopRight, {-108, 102}, {164, 164}), screen);
}

}  // namespace

GamePlayScreen& BuildGameplayScreen(RectTransform& canvas) {
    auto& screen = AddScreen<GamePlayScreen>(canvas, "GameplayScreen");
    screen._isHideOtherScreen = true;
    // The group is on the screen's own object, so it covers both the top bar and the sheet.
    screen.canvasGroup = &screen.Object().Add<CanvasGroup>();
    RectTransform& area = SafeArea(screen);
    BuildTopBar(area, screen);
    BuildSheet(area, screen);
    return screen;
}

}  // namespace Scenes
