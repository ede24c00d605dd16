/*
 * Builds the three card tiles out of UI objects and wires their parts to the component that each
 * tile carries. The inventory and slot tiles share a base with an unlocked and a locked root, and
 * each then fills the locked root in its own way; the preview has a single front and no locked
 * look. What depends on the card, such as its name, picture and level, is left empty here. The
 * components hold plain pointers into the tree under their own rectangle, so a wired child must
 * not be removed on its own.
 */
#include "scenes/ui/cards/CardLooks.h"

#include "engine/ui/Canvas.h"
#include "game/ui/cards/CardInventory.h"
#include "game/ui/cards/CardPreview.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "game/ui/widgets/HoldButton.h"
#include "game/ui/widgets/ProgressBarSlice.h"
#include "scenes/ui/kit/Sparkles.h"

namespace Scenes {
namespace {

// References into the object tree, which let the callers wire one set of parts to fields with
// different names, such as `_starText` on a tile and `_levelTxt` on a preview.
struct Front {
    Image& frame;
    Text& name;
    Image& icon;
    Text& level;
};

/// The frame, with the title, the picture and the level's star as its children.
Front AddFront(RectTransform& rect, std::string levelName) {
    Image& frame = Panel(rect, "ui/card_frame_1");
    Text& name = Label(rect.AddChild("_cardNameTxt").DockTop(52, {16, 12, 16, 0}), "", 32);
    Image& icon = Picture(rect.AddChild("_cardIcon").Place(Anchor::kCentre, {0, 2}, {156, 156}), "");
    RectTransform& star = rect.AddChild("Star").Place(Anchor::kTopLeft, {24, -92}, {76, 76});
    Picture(star, "icons/star");
    return {frame, name, icon, Label(star.AddChild(std::move(levelName)).Stretch({0, 6, 0, 0}), "", 32)};
}

ProgressBarSlice& AddCopiesBar(RectTransform& frame) {
    return ProgressBar(frame.AddChild("_progressBar").DockBottom(44, {22, 0, 22, 18}), Palette::kGreen.face, 30);
}

/// Gives the tile its two looks, and returns the locked one to be filled.
RectTransform& DressTile(RectTransform& rect, CardItem& tile) {
    Panel(rect, "ui/card_slot");
    RectTransform& active = rect.AddChild("_activeRoot");
    const Front front = AddFront(active.AddChild("_cardFrame"), "_starText");
    RectTransform& locked = rect.AddChild("_lockedRoot");
    // Neither root is hidden here. The tile gets both objects, so showing one look means hiding
    // the other.
    tile._rectTransform = &rect;
    tile._activeRoot = &active.Object();
    tile._lockedRoot = &locked.Object();
    tile._cardFrame = &front.frame;
    tile._cardNameTxt = &front.name;
    tile._cardIcon = &front.icon;
    tile._starText = &front.level;

    tile.holdButton = &rect.Add<HoldButton>();
    tile.holdButton->targetImages = {&front.frame, &front.icon};
    rect.Add<ButtonClickAudio>();
    return locked;
}

}  // namespace

CardInventory& InventoryTile(RectTransform& rect) {
    auto& tile = rect.Add<CardInventory>();
    RectTransform& locked = DressTile(rect, tile);
    // `DressTile` listed only pictures of the unlocked look; the back is added so that the hold
    // button has a target on a locked tile too.
    tile.holdButton->targetImages.push_back(&Picture(locked.AddChild("Back"), "ui/card_back"));
    Panel(locked.AddChild("Shade").Stretch(Insets::All(4)), "ui/panel", Palette::kInk.WithAlpha(0.62f));
    Picture(locked.AddChild("Lock").Place(Anchor::kCentre, {0, 0}, {104, 104}), "icons/lock");

    // The bar and the tick hang from the frame, so they come and go with the unlocked look.
    RectTransform& frame = tile._cardFrame->GetRect();
    tile._progressBar = &AddCopiesBar(frame);
    RectTransform& tick = frame.AddChild("_tickMark").Place(Anchor::kTopRight, {-28, -92}, {68, 68});
    Picture(tick, "ui/badge");
    Picture(tick.AddChild("Tick").Stretch(Insets::All(10)), "icons/tick");
    tile._tickMark = &tick.Object();
    return tile;
}

CardSlot& SlotTile(RectTransform& rect) {
    auto& slot = rect.Add<CardSlot>();
    RectTransform& locked = DressTile(rect, slot);
    Picture(locked.AddChild("Lock").Place(Anchor::kCentre, {0, 40}, {120, 120}), "icons/lock");
    slot._costTxt =
        &WithCurrency(Label(locked.AddChild("_costTxt").DockBottom(60, {16, 0, 16, 50}), "", 44), CurrencyType::Gem);
    // Takes the strip that the copies bar has on the other cards: 44 high and 18 above the bottom.
    Label(slot._cardFrame->GetRect().AddChild("Worn").DockBottom(44, {20, 0, 20, 18}), "ACTIVE", 30);
    // A child of the tile itself, so hiding either root leaves the effect alone.
    slot._equipEffect = &Sparkles(rect.AddChild("_equipEffect"), Palette::kGold.face, 170);
    return slot;
}

CardPreview& Preview(RectTransform& rect) {
    auto& preview = rect.Add<CardPreview>();
    preview.canvas = &rect.Add<Canvas>(CardPreview::kRestingOrder);

    // The card is a child beside the sparkles, so it can be moved or scaled without them.
    RectTransform& card = rect.AddChild("_mainRectTransform");
    const Front front = AddFront(card, "_levelTxt");
    preview._mainRectTransform = &card;
    preview._mainImage = &front.frame;
    preview._cardNameTxt = &front.name;
    preview._cardIcon = &front.icon;
    preview._levelTxt = &front.level;
    preview._progressBar = &AddCopiesBar(card);

    RectTransform& isNew = card.AddChild("_newText").Place(Anchor::kTopRight, {-40, -88}, {120, 50});
    isNew.Object().SetLocalRotation(RotationZ(-14));
    preview._newText = &Label(isNew, "", 42);
    preview._newText->SetColor(Palette::kGold.face);

    preview._openCardEffects = {&Sparkles(rect.AddChild("Sparkles"), Palette::kGold.face, 220),
                                &Sparkles(rect.AddChild("Sparkles"), kWhite, 150)};
    return preview;
}

}  // namespace Scenes
