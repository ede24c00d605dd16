/*
 * Builds the tiles through which packs are bought, in three shapes: wide strips, upright currency
 * tiles and the poster in a sale popup. Each starts from a product id, finds its catalog entry
 * with `PackOf`, and draws the amounts, perks and price from that entry. A tile component matching
 * the kind of pack is then added, and `Sell` gives it its id, price text and buy button. Gem packs
 * also get an ad button and a tick in the place of the buy button. The catalog must be loaded
 * before any of these is called.
 */
#include "scenes/ui/shop/PackTiles.h"

#include "engine/base/Text.h"
#include "game/core/GameAssets.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/tiles/IAPGemPack.h"
#include "game/monetization/tiles/IAPRemoveAds.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

// As wide as the shelves and the group of ad-free offers in the shop's layout.
constexpr Vec2 kStripSize{1020, 250};

const IAPPackData& PackOf(const std::string& id) {
    const IAPPackData* pack = GameAssets::Get().configs.IAPConfig->GetPackData(id);
    // A mistyped or removed id stops the build with its name in the message, so no tile is left
    // without a price.
    if (!pack) throw std::invalid_argument("The shop has a tile for " + id + ", which is not in the catalog");
    return *pack;
}

/// The pack's diamonds and crowns on one line, if it has any.
Text& AddAmounts(RectTransform& rect, const IAPPackData& pack, float size, TextAlign align) {
    // 500 diamonds and 20 crowns give `<sprite index=0>500  <sprite index=1>20`. With diamonds
    // alone, the two spaces at the end are trimmed off, which would otherwise push centred text
    // aside. With neither, the text is empty.
    std::string text;
    if (pack.diamonds > 0) text += fmt::format("<sprite index=0>{}  ", pack.diamonds);
    if (pack.crowns > 0) text += fmt::format("<sprite index=1>{}", pack.crowns);
    Text& label = Label(rect, Trim(text), size, align);
    // The order is tied to the indices in the text above: gem is 0 and star is 1.
    label.Style().sprites = {CurrencyIcon(CurrencyType::Gem), CurrencyIcon(CurrencyType::Star)};
    return label;
}

// The same test as in `AddAmounts`, so callers can give the perk the whole space where the line of
// amounts would be empty.
bool HasAmounts(const IAPPackData& pack) {
    return pack.diamonds > 0 || pack.crowns > 0;
}

/// What the pack changes for good.
std::string PerkText(const IAPPackData& pack) {
    // Returns at once, so speed and crown modifiers on an ad-free pack are not mentioned.
    if (pack.isRemoveAds) return "No more banners or ad breaks";
    std::string text;
    // A modifier of 1 changes nothing and is left out. If only the speed is raised, the line break
    // at its end is trimmed.
    if (pack.speedModifier > 1) text += FormatText("Every battle at x{0} speed, forever\n", pack.speedModifier);
    if (pack.crownModifier > 1) text += FormatText("x{0} stars from kills, forever", pack.crownModifier);
    return std::string(Trim(text));
}

IAPPack& AddOfferRules(RectTransform& rect, const IAPPackData& pack, bool isInShop) {
    // An ordinary pack needs just the base tile. The ad-free pack gets its own class, and in the
    // shop it is also told to hide its parent once bought, so there it should sit in a group that
    // may vanish whole.
    if (!pack.isRemoveAds) return rect.Add<IAPPack>();
    auto& tile = rect.Add<IAP::IAPRemoveAds>();
    tile.isFromShop = tile._isHideParentOnSuccess = isInShop;
    return tile;
}

/// Ties the tile to its pack, and makes the rectangle its buy button.
void Sell(IAPPack& tile, const IAPPackData& pack, RectTransform& rect, Placement placement = Placement::shop) {
    const ButtonParts buy = PlainButton(rect, Palette::kGreen);
    // A rewarded pack has no price to show. Otherwise two decimals are kept, so 0.5 reads $0.50.
    const std::string price = pack.IsRewarded() ? "FREE" : "$" + FormatNumber(pack.price, "0.00");
    tile._id = pack.id;
    // The text follows the button's height, so the rectangle must have its size by now: the
    // poster's button, 156 high, gets text of 65.52.
    tile._priceText = &buy.AddLabel("_priceText", price, rect.Size().y * 0.42f);
    tile._buyButton = &buy.Tracked(placement, pack.id).button;
}

/// The ad button and the tick, which take the buy button's place in their turn.
void AddAdControls(IAPGemPack& tile, RectTransform& place) {
    const ButtonParts ad = PlainButton(place.AddChild("_adButton"), Palette::kGold);
    ad.AddIcon("icons/video_ad", 72, 0.26f);
    tile._adButtonText = &ad.AddLabel("_adButtonText", "", 50, 0.42f, 1);
    tile._adButton = &ad.Tracked(Placement::shop, "free_gem_ad").button;
    RectTransform& done = place.AddChild("_tickMark");
    Panel(done, "ui/well");
    Picture(done.AddChild("Tick").Stretch(Insets::All(12)), "icons/tick");
    // The tile keeps the whole plate, not just the tick drawn on it, so switching this object
    // hides both.
    tile._tickMark = &done.Object();
    // Both start hidden, which leaves the buy button as the one on view until the tile changes
    // that.
    ad.button.Object().SetActive(false);
    tile._tickMark->SetActive(false);
}

// The parts of a strip that its caller goes on to fill.
struct Strip {
    RectTransform& rect;
    /// Under the title.
    RectTransform& body;
    // Left empty by `AddStrip`. The buy button goes in here, joined on the daily strip by the ad
    // button and the tick, which overlap it.
    RectTransform& buttonPlace;
};

Strip AddStrip(RectTransform& list, const Offer& offer) {
    RectTransform& rect = list.AddChild(offer.id).Place(Anchor::kTop, {0, 0}, kStripSize);
    Panel(rect, "ui/tile", offer.colors.face);
    RectTransform& stand = rect.AddChild("Stand").Place(Anchor::kLeft, {136, 4}, {230, 230});
    Rays(stand.AddChild("Rays"), kWhite.WithAlpha(0.6f));
    Picture(stand.AddChild("Picture").Stretch(Insets::All(12)), "packs/" + offer.id);
    Label(rect.AddChild("Title").DockTop(70, {272, 24, 40, 0}), offer.title, 54, TextAlign::Left);
    // The buttons' centre is 148 from the right edge and they are 240 wide, so they begin 268 in.
    // The body stops at 280, which keeps 12 units between text and button.
    return {rect, rect.AddChild("Body").Stretch({272, 96, 280, 30}),
            rect.AddChild("Buttons").Place(Anchor::kBottomRight, {-148, 96}, {240, 116})};
}

void AddNote(RectTransform& rect, std::string_view text, float size) {
    Label(rect, text, size, TextAlign::Left).Style().wrap = true;
}

}  // namespace

IAPPack& AddOfferStrip(RectTransform& list, const Offer& offer) {
    // Looked up before anything is added, so an unknown id throws without leaving half a strip in
    // the list.
    const IAPPackData& pack = PackOf(offer.id);
    const Strip strip = AddStrip(list, offer);
    if (HasAmounts(pack)) {
        AddAmounts(strip.body.AddChild("Amounts").DockTop(70), pack, 48, TextAlign::Left);
        AddNote(strip.body.AddChild("Perk").DockBottom(52), PerkText(pack), 30);
    } else {
        AddNote(strip.body.AddChild("Perk"), PerkText(pack), 38);
    }
    // The tile goes on the strip itself and not on its button, so its parent is whatever list or
    // group was passed in.
    IAPPack& tile = AddOfferRules(strip.rect, pack, true);
    Sell(tile, pack, strip.buttonPlace.AddChild("_buyButton"));
    return tile;
}

IAPPack& AddDailyGemsStrip(RectTransform& list, const std::string& id) {
    const Strip strip = AddStrip(list, {id, "DAILY GEMS", {Color::Hex(0x2FC4B2), Color::Hex(0x1B9486)}});
    auto& tile = strip.rect.Add<IAPGemPack>();
    RectTransform& amount = strip.body.AddChild("_gemAmountText").DockTop(70);
    // Empty for now; the tile holds the text through this pointer. Whatever is written there can
    // show the gem as sprite 0.
    tile._gemAmountText = &WithCurrency(Label(amount, "", 48, TextAlign::Left), CurrencyType::Gem);
    AddNote(strip.body.AddChild("Note").DockBottom(52), "A new gift every day", 30);
    Sell(tile, PackOf(id), strip.buttonPlace.AddChild("_buyButton"));
    AddAdControls(tile, strip.buttonPlace);

    tile._banner = &strip.rect.AddChild("_banner").Place(Anchor::kTopRight, {-148, -50}, {190, 64});
    Panel(*tile._banner, "ui/panel_outlined", Palette::kRed.face);
    Label(tile._banner->AddChild("Label"), "GIFT!", 38);
    return tile;
}

IAPPack& AddCurrencyTile(RectTransform& shelf, const std::string& id) {
    const IAPPackData& pack = PackOf(id);
    RectTransform& rect = shelf.AddChild(id);
    Panel(rect, "ui/row");
    RectTransform& stand = rect.AddChild("Stand").Stretch({14, 84, 14, 130});
    Picture(stand.AddChild("Glow"), "ui/glow", kWhite.WithAlpha(0.35f));
    Picture(stand.AddChild("Picture"), "packs/" + id);
    RectTransform& buttonPlace = rect.AddChild("Buttons").DockBottom(104, {18, 0, 18, 20});

    // Decides the caption's name, the tile's class and whether there are ad controls. A pack with
    // both diamonds and crowns counts as gems, though its caption lists both.
    const bool isGems = pack.diamonds > 0;
    RectTransform& caption = rect.AddChild(isGems ? "_gemAmountText" : "Amount").DockTop(66, {14, 18, 14, 0});
    Text& amount = AddAmounts(caption, pack, 46, TextAlign::Centre);

    IAPPack* tile = nullptr;
    if (isGems) {
        auto& gems = rect.Add<IAPGemPack>();
        gems._gemAmountText = &amount;
        AddAdControls(gems, buttonPlace);
        tile = &gems;
    } else {
        tile = &rect.Add<IAPPack>();
    }
    Sell(*tile, pack, buttonPlace.AddChild("_buyButton"));
    return *tile;
}

IAPPack& AddOfferPoster(RectTransform& panel, const Offer& offer, float bottom) {
    const IAPPackData& pack = PackOf(offer.id);
    RectTransform& rect = panel.AddChild(offer.id).Stretch({0, 0, 0, bottom});
    Rays(rect.AddChild("Rays").Place(Anchor::kTop, {0, -310}, {500, 500}), Palette::kGold.face);
    Picture(rect.AddChild("Picture").Place(Anchor::kTop, {0, -310}, {390, 390}), "packs/" + offer.id);

    // In a popup 1110 high with 140 kept free, the poster is 970 high. The insets of 560 for the
    // picture and 190 for the button leave 220 for this box.
    RectTransform& contents = rect.AddChild("Contents").Stretch({64, 560, 64, 190});
    Panel(contents, "ui/panel", Palette::kPopupWell);
    if (HasAmounts(pack)) {
        AddAmounts(contents.AddChild("Amounts").DockTop(96, {20, 20, 20, 0}), pack, 72, TextAlign::Centre);
        Paragraph(contents.AddChild("Perk").Stretch({24, 116, 24, 16}), PerkText(pack), 42);
    } else {
        Paragraph(contents.AddChild("Perk").Stretch({60, 16, 60, 16}), PerkText(pack), 54);
    }

    // Outside the shop, so an ad-free pack's tile does not hide its parent, which here is the
    // popup's panel.
    IAPPack& tile = AddOfferRules(rect, pack, false);
    Sell(tile, pack, rect.AddChild("_buyButton").Place(Anchor::kBottom, {0, 78}, {560, 156}), Placement::sale_no_ad);
    return tile;
}

}  // namespace Scenes
