/*
 * Lays out the main menu's cards page and the popups for one card's details, a new card and a draw
 * of several. Each builder adds the screen's component first, then creates the objects under it
 * and stores pointers to those that the component works with. Texts and pictures that depend on a
 * card start empty. The page and the draw popup read the card configs while they are built, so
 * `GameAssets` must be ready by then, and a later change of a count adds no tiles.
 */
#include "scenes/ui/cards/CardsLayout.h"

#include "engine/base/EnumNames.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "game/core/GameAssets.h"
#include "game/ui/cards/CardDetailsPopup.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/cards/GachaCardPopup.h"
#include "game/ui/cards/NewCardPopup.h"
#include "scenes/ui/cards/CardLooks.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

const CardConfigs& Cards() {
    return GameAssets::Get().configs.cardConfigs;
}

/// Turns the rectangle into a recess under a caption, and gives the room inside.
RectTransform& Section(RectTransform& rect, std::string_view caption) {
    Label(rect.AddChild("Caption").DockTop(64, {16, 0, 16, 0}), caption, 40, TextAlign::Left)
        .SetColor(Palette::kSoftText);
    // The well begins 2 below the caption, which is 64 high.
    RectTransform& well = rect.AddChild("Well").Stretch({0, 66, 0, 0});
    Panel(well, "ui/well");
    return well;
}

// Adds one tile for each slot that the configs allow. The index in `_cardSlots` is the number in
// the object's name, so keep the order of the loop.
void BuildSlots(RectTransform& well, CardsScreen& screen) {
    auto& view =
        well.AddChild("_cardSlotScrollView").Stretch(Insets::All(6)).Add<ScrollView>(ScrollView::Direction::Horizontal);
    auto& row = view.Content().Add<RowLayout>(24);
    row.padding = {26, 0, 26, 0};
    row.alignment = Anchor::kLeft;
    // The content grows with the number of tiles, which is what gives the view something to
    // scroll. Five slots, for example, would need 5 * 240 + 4 * 24 + 2 * 26 = 1348.
    row.fitsContent = true;
    for (int i = 0; i < Cards().maxActiveCards; ++i) {
        RectTransform& slot = view.Content().AddChild(fmt::format("_cardSlots{}", i));
        // The row decides where the tile goes; `Place` is here for the size.
        screen._cardSlots.push_back(&SlotTile(slot.Place(Anchor::kCentre, {0, 0}, kCardSize)));
    }
    screen._cardSlotScrollView = &view;
}

// The cells keep the full card size while the tiles are drawn at 0.95, so the gaps look wider than
// the grid's spacing. A tile shrinks from 240 x 320 to 228 x 304, which turns the gaps of 10 and 2
// into 22 and 18.
void BuildInventory(RectTransform& well, CardsScreen& screen) {
    constexpr float kScale = 0.95f;

    auto& view = well.AddChild("_cardInventoryScrollView").Stretch(Insets::All(6)).Add<ScrollView>();
    auto& grid = view.Content().Add<GridLayout>(4, kCardSize, Vec2(10, 2));
    grid.padding = {0, 14, 0, 14};
    grid.alignment = Anchor::kTop;
    grid.fitsContent = true;
    // The tiles follow the order of the configs, so an index in `_cardInventories` is also the
    // index of the card's data.
    for (const CardData& card : Cards().CardDatas()) {
        RectTransform& tile = view.Content().AddChild(std::string(EnumName(card.Card)));
        tile.Object().SetLocalScale(kScale);
        screen._cardInventories.push_back(&InventoryTile(tile.Place(Anchor::kCentre, {0, 0}, kCardSize)));
    }
    screen._cardInventoryScrollView = &view;
}

void BuildBuyButtons(RectTransform& page, CardsScreen& screen) {
    // The buttons stand 262 to either side of the middle, 524 apart, and are 490 wide, which
    // leaves 34 between them.
    const auto addButton = [&](std::string name, float x, const ButtonColors& colors) {
        return PlainButton(page.AddChild(std::move(name)).Place(Anchor::kBottom, {x, 122}, {490, 156}), colors);
    };
    // `AddLabel` spreads the text over the face and lists it for greying; `Place` then shrinks it
    // to a line of its own. Lines at 28 and -30 are 58 apart and 56 high, so they do not overlap.
    const auto addLine = [](const ButtonParts& button, std::string name, std::string_view text, float y) -> Text& {
        Text& line = WithCurrency(button.AddLabel(std::move(name), text, 44), CurrencyType::Gem);
        line.GetRect().Place(Anchor::kCentre, {0, y}, {440, 56});
        return line;
    };

    // `Tracked` returns a reference to the temporary that `addButton` made, so `one` has to be a
    // copy: a reference would dangle after this statement. Copying is cheap, as the parts are only
    // references.
    const ButtonParts one = addButton("_buyCardBtn", -262, Palette::kGreen).Tracked(Placement::card, "buy_card");
    addLine(one, "Label", "Buy 1 Card", 28);
    screen._unlockCardCostTxt = &addLine(one, "_unlockCardCostTxt", "", -30);
    screen._buyCardBtn = &one.button;
    screen._unlockCardView = &one.view;

    const ButtonParts many = addButton("_gachaCardBtn", 262, Palette::kGold).Tracked(Placement::card, "gacha_card");
    screen._gachaCardAmountTxt = &addLine(many, "_gachaCardAmountTxt", "", 28);
    screen._gachaCardCostTxt = &addLine(many, "_gachaCardCostTxt", "", -30);
    screen._gachaCardBtn = &many.button;
    screen._gachaCardView = &many.view;
}

// The rectangle keeps `kCardSize` and the object is scaled, so that the fixed offsets inside the
// card stay right. A scale of 1.35 shows it at 324 x 432.
CardPreview& AddPreview(RectTransform& parent, std::string name, Vec2 position, float scale) {
    RectTransform& rect = parent.AddChild(std::move(name)).Place(Anchor::kCentre, position, kCardSize);
    rect.Object().SetLocalScale(scale);
    return Preview(rect);
}

}  // namespace

CardsScreen& BuildCardsPage(RectTransform& page) {
    auto& screen = page.Add<CardsScreen>();
    BuildSlots(Section(page.AddChild("Slots").DockTop(440, {28, 16, 28, 0}), "ACTIVE CARDS"), screen);
    // The slots end at 16 + 440 = 456, so this starts 14 below them. The bottom margin is built on
    // the screen's own constant; change it there and the layout follows.
    screen._cardInventoryRect =
        &page.AddChild("_cardInventoryRect").Stretch({28, 470, 28, 44 + CardsScreen::OFFSET_MIN_Y});
    BuildInventory(Section(*screen._cardInventoryRect, "COLLECTION"), screen);
    BuildBuyButtons(page, screen);
    return screen;
}

CardDetailsPopup& BuildCardDetailsPopup(RectTransform& canvas) {
    auto& popup = AddScreen<CardDetailsPopup>(canvas, "CardDetailsPopup");
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {860, 1020}, "CARD").panel;
    popup._mainRect = &panel;
    popup._closeBtn = &CloseButton(panel, "_closeBtn").button;
    popup._cardPreview = &AddPreview(panel, "_cardPreview", {0, 190}, 1.35f);
    popup._cardDescription =
        &Paragraph(panel.AddChild("_cardDescription").Place(Anchor::kCentre, {0, -104}, {740, 112}), "", 40);

    RectTransform& values = panel.AddChild("Values").Place(Anchor::kCentre, {0, -220}, {560, 96});
    Panel(values, "ui/panel", Palette::kPopupWell);
    popup._lastValueTxt = &Paragraph(values.AddChild("_lastValueTxt").DockLeft(240), "", 52);
    Picture(values.AddChild("Arrow").Place(Anchor::kCentre, {0, 0}, {64, 64}), "icons/arrow_right");
    popup._nextValueTxt = &Paragraph(values.AddChild("_nextValueTxt").DockRight(240), "", 52, Palette::kGreen.lip);

    // Both buttons get the same rectangle, and neither is hidden here, so only one of them should
    // be shown at a time.
    const auto addButton = [&](std::string name, const ButtonColors& colors, std::string_view text) {
        return TextButton(panel.AddChild(std::move(name)).Place(Anchor::kBottom, {0, 126}, {460, 144}), colors, text,
                          60);
    };
    const ButtonParts equip = addButton("_equipBtn", Palette::kGreen, "EQUIP").Tracked(Placement::card_detail, "equip");
    popup._equipBtn = &equip.button;
    popup._equipBtnView = &equip.view;
    // `button` is itself a reference, so this is the address of the component in the tree and it
    // outlives the temporary parts.
    popup._removeBtn =
        &addButton("_removeBtn", Palette::kRed, "REMOVE").Tracked(Placement::card_detail, "remove").button;
    return popup;
}

GachaCardPopup& BuildGachaCardPopup(RectTransform& canvas) {
    auto& popup = AddScreen<GachaCardPopup>(canvas, "GachaCardPopup");
    RectTransform& area = Backdrop(popup, Palette::kCurtain);
    Rays(area.AddChild("Rays").Place(Anchor::kCentre, {0, 20}, {1500, 1500}), Palette::kPurple.face.WithAlpha(0.35f));
    Ribbon(area.AddChild("Ribbon").Place(Anchor::kCentre, {0, 660}, {760, 120}), "YOUR CARDS", Palette::kPurple.face);

    // The grid is scaled so that a draw of any size fits.
    const int amount = Cards().gachaAmount;
    // A cell with its gap is 260 x 360, so a roughly square block has about three rows to four
    // columns, and n cards need about sqrt(n * 4 / 3) columns. Ten cards give 3.65, rounded up to
    // 4, at full scale; twenty give 5.16, so 6 columns at a scale of 4 / 6. The minimum of 4 keeps
    // a small draw from being enlarged and also covers an amount of zero, which adds no previews.
    const int columns = std::max(4, static_cast<int>(std::ceil(std::sqrt(amount * 4 / 3.0))));
    const float scale = 4.0f / static_cast<float>(columns);
    // Dividing by the scale cancels the scaling below, so the area stays 1060 x 1060 on the
    // canvas. With 6 columns it is 1590 wide before it is scaled.
    RectTransform& cards = area.AddChild("Cards").Place(Anchor::kCentre, {0, 20}, Vec2(1060, 1060) / scale);
    cards.Object().SetLocalScale(scale);
    cards.Add<GridLayout>(columns, kCardSize, Vec2(20, 40)).alignsShortRow = true;
    for (int i = 0; i < amount; ++i)
        popup._cardPreviews.push_back(&AddPreview(cards, fmt::format("_cardPreviews{}", i), {0, 0}, 1));

    // The claim button is wired as `_closeButton`; this popup has no separate cross.
    RectTransform& close = area.AddChild("_closeButton").Place(Anchor::kCentre, {0, -650}, {480, 144});
    popup._closeButton =
        &TextButton(close, Palette::kGreen, "CLAIM", 60).Tracked(Placement::new_multi_card, "claim").button;
    return popup;
}

NewCardPopup& BuildNewCardPopup(RectTransform& canvas) {
    auto& popup = AddScreen<NewCardPopup>(canvas, "NewCardPopup");
    RectTransform& area = Backdrop(popup, Palette::kCurtain);
    popup._glowImage =
        &Rays(area.AddChild("_glowImage").Place(Anchor::kCentre, {0, 150}, {1150, 1150}), Palette::kGold.face);
    Ribbon(area.AddChild("Ribbon").Place(Anchor::kCentre, {0, 660}, {760, 120}), "YOUR CARD", Palette::kPurple.face);
    // Shares its centre with the rays. At 1.9 the card measures 456 x 608, well inside their 1150.
    popup._prevewCard = &AddPreview(area, "_prevewCard", {0, 150}, 1.9f);

    RectTransform& about = area.AddChild("About").Place(Anchor::kCentre, {0, -340}, {860, 240});
    Panel(about, "ui/row");
    popup._rarityTxt = &Label(about.AddChild("_rarityTxt").DockTop(76, {30, 16, 30, 0}), "", 56);
    popup._rarityTxt->SetColor(Palette::kGold.face);
    // Starts 4 below the rarity line, which ends at 16 + 76 = 92.
    popup._descriptionTxt = &Paragraph(about.AddChild("_descriptionTxt").Stretch({40, 96, 40, 24}), "", 42, kWhite);

    RectTransform& claim = area.AddChild("_claimBtn").Place(Anchor::kCentre, {0, -590}, {480, 144});
    popup._claimBtn = &TextButton(claim, Palette::kGreen, "CLAIM", 60).Tracked(Placement::new_card, "claim").button;
    return popup;
}

}  // namespace Scenes
