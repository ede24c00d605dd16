/*
 * Fills a scrolling column with the shop's tiles: the daily gift, the permanent offers, the
 * ad-free group, and then the gem and star shelves. Each tile is also pushed to the screen's
 * `_IAPPacks`, in the order shown, so the screen can reach them wherever they are nested.
 */
#include "scenes/ui/shop/ShopLayout.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/shop/ShopScreen.h"
#include "scenes/ui/kit/Screens.h"
#include "scenes/ui/shop/PackTiles.h"

namespace Scenes {
namespace {

constexpr float kGap = 22;

/// A heading, and under it a row of tiles that share the list's width.
void AddShelf(ShopScreen& screen, RectTransform& list, std::string_view title, const Color& color,
              std::initializer_list<const char*> ids) {
    // The ribbon's centre is 76 down and it is 120 high, so it ends at 136. The tiles take the
    // bottom 420 and start at 150, 14 below it.
    RectTransform& section = list.AddChild("Shelf").Place(Anchor::kTop, {0, 0}, {1020, 570});
    Ribbon(section.AddChild("Ribbon").Place(Anchor::kTop, {0, -76}, {620, 120}), title, color);
    RectTransform& shelf = section.AddChild("Tiles").DockBottom(420);
    auto& row = shelf.Add<RowLayout>(16);
    // Tiles divide the width after the gaps of 16: four get 243 each, three get about 329.
    row.sharesLength = row.stretchesAcross = true;
    for (const char* id : ids) screen._IAPPacks.push_back(&AddCurrencyTile(shelf, id));
}

}  // namespace

ShopScreen& BuildShopScreen(RectTransform& page) {
    auto& screen = page.Add<ShopScreen>();
    RectTransform& list = VerticalList(page.AddChild("List"), kGap, {30, 30, 30, 54}).Content();
    screen._IAPPacks.push_back(&AddDailyGemsStrip(list, "gem_free"));
    for (const Offer& offer : {Offers::kStarter, Offers::kEpic, Offers::kSpeed}) {
        screen._IAPPacks.push_back(&AddOfferStrip(list, offer));
    }

    // Either of these two takes the parent of both away.
    RectTransform& noAds = list.AddChild("NoAds").Place(Anchor::kTop, {0, 0}, {1020, 0});
    // The group starts with no height and grows around its strips: 250 + 22 + 250 = 522.
    noAds.Add<ColumnLayout>(kGap).fitsContent = true;
    for (const Offer& offer : {Offers::kNoAdsBundle, Offers::kNoAds}) {
        screen._IAPPacks.push_back(&AddOfferStrip(noAds, offer));
    }

    AddShelf(screen, list, "GEMS", Palette::kPurple.face, {"gem_1", "gem_2", "gem_3", "gem_4"});
    AddShelf(screen, list, "STARS", Palette::kGold.face, {"crown_1", "crown_2", "crown_3"});
    return screen;
}

}  // namespace Scenes
