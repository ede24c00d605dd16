/*
 * Uses the shop as a player does: it presses tiles, answers the store's dialog, lets the effects
 * play out and compares balances, tiles, ads and analytics with the catalog. OpenShop relaunches
 * the game and passes on to EnterShop, which drops the analytics gathered on the way, so that a
 * test reads just its own events. One test puts ForeignStore in place of the usual store, to
 * decide when the store starts and which price texts it returns.
 */
#include "engine/scene/Application.h"
#include "game/monetization/tiles/IAPRemoveAds.h"
#include "services/StoreService.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace Testing {
namespace {

using Services::Product;

/// A store abroad, which starts only when it is told to and prices in its own currency and manner.
class ForeignStore final : public Services::StoreService,
                           private Services::StoreController,
                           private Services::StoreExtensions {
public:
    /// The price texts that it lists; it leaves those of other products empty.
    explicit ForeignStore(std::map<std::string, std::string> prices) : _prices(std::move(prices)) {}

    // Only takes note of the listener and the products. The listener hears nothing until Start,
    // which lets a test look at the tiles before the store is ready. A product without a listed
    // price is still available, with an empty price text.
    void Initialize(std::vector<Services::ProductDefinition> products, Services::StoreListener& listener) override {
        _listener = &listener;
        for (const Services::ProductDefinition& definition : products) {
            const auto price = _prices.find(definition.id);
            _products.push_back({.id = definition.id,
                                 .type = definition.type,
                                 .availableToPurchase = true,
                                 .priceText = price == _prices.end() ? "" : price->second});
        }
    }
    // Ignores a listener other than the current one, so a late removal cannot cut off its
    // successor.
    void RemoveListener(Services::StoreListener& listener) override {
        if (_listener == &listener) _listener = nullptr;
    }
    // Does nothing before Initialize or after the listener has been removed. The store passes
    // itself as both controller and extensions, which only its own members can do, because those
    // bases are private.
    void Start() {
        if (_listener) _listener->OnInitialized(*this, *this);
    }

private:
    std::span<const Product> Products() const override { return _products; }
    // The pointer leads into _products and stays valid as long as Initialize adds nothing more.
    const Product* FindProduct(std::string_view id) const override {
        const auto found = std::ranges::find(_products, id, &Product::id);
        return found == _products.end() ? nullptr : &*found;
    }
    // Fails at once, within the call, so the listener must be ready to hear back before its
    // request returns.
    void InitiatePurchase(const Product& product) override {
        if (_listener) _listener->OnPurchaseFailed(product, "This store sells nothing");
    }
    std::string StoreName() const override { return "ForeignStore"; }

    std::map<std::string, std::string> _prices;
    // Not owned; null before Initialize and after RemoveListener.
    Services::StoreListener* _listener = nullptr;
    std::vector<Product> _products;
};

class ShopTilesTest : public MonetizationTest {
protected:
    // A daysLater of 1 brings the player back on the next day, when the free pack can be claimed
    // again.
    void OpenShop(int daysLater = 0) {
        Relaunch(daysLater);
        EnterShop();
    }
    void EnterShop() {
        // A new day begins with an offer.
        if (Player().IsVisible("PopupSaleEpicPack")) Player().Tap("PopupSaleEpicPack/_closeBtn");
        ASSERT_TRUE(Play("wait 1 \n tap NavBar/SHOP \n wait 1"));
        _analytics.Take();
    }
    /// Presses a tile's button, answers the store and lets the effects play out.
    [[nodiscard]] testing::AssertionResult Buy(const std::string& id, const std::string& answer = "confirm") {
        // The wait covers the store's answer and the reward effects. The last step makes the call
        // fail if an ad follows the dialog.
        return Play(
            fmt::format("tap ShopScreen/{}/_buyButton \n tap StoreDialog/{} \n wait 4 \n absent Ad", id, answer));
    }
    Lines TakePurchaseEvents() { return _analytics.Take({"iap_track", "gem_track", "booster_track", "monet_iap"}); }
    // Builds the event up to its product id. A failure carries an error message after that, so
    // tests append it or match only the beginning.
    static std::string Step(std::string_view action, std::string_view id, std::string_view placement = "_shop") {
        return fmt::format("iap_track action_type=_action action_name={} placement={} product_id={}", action, placement,
                           id);
    }
};

TEST_F(ShopTilesTest, EachPackCanBeCancelledAndBoughtAndPermanentOnesGoOffSale) {
    OpenShop();
    for (const IAPPackData& pack : Catalog().packs) {
        // Either no-ads pack takes the other with it; they have a test of their own.
        if (pack.IsRewarded() || pack.isRemoveAds) continue;
        SCOPED_TRACE(pack.id);
        // Read anew for each pack, since the purchases of this test add up in one save.
        const double diamonds = Diamonds();
        const double crowns = Crowns();
        const float multiplier = Saved().currencyData.CrownMultiplier();
        ASSERT_TRUE(Buy(pack.id, "cancel"));
        EXPECT_EQ(Diamonds() + Crowns(), diamonds + crowns);
        ASSERT_TRUE(Buy(pack.id));
        EXPECT_EQ(Diamonds(), diamonds + pack.diamonds);
        EXPECT_NEAR(Crowns(), crowns + pack.crowns, 1e-6);
        // Crown factors multiply: a pack with factor 2 bought on top of a multiplier of 3 gives 6.
        EXPECT_EQ(Saved().currencyData.CrownMultiplier(), multiplier * pack.crownModifier);
        EXPECT_EQ(Player().IsVisible("ShopScreen/" + pack.id), pack.productType == Services::ProductType::Consumable);
    }
    // The list is in the order of purchase, which here is the order of the catalog.
    EXPECT_THAT(Saved().IAPSavedData.perchasedNonConsumable, ElementsAre("starter_pack", "epic_pack", "speed_forever"));
    EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), Pack("speed_forever").speedModifier);
}

TEST_F(ShopTilesTest, ATileShowsTheStoresOwnPriceOnceTheStoreHasStarted) {
    // Packs that are not named here get an empty price text from the store, which is the other
    // case under test.
    const std::map<std::string, std::string> listed = {
        {"gem_1", "1,09 €"}, {"starter_pack", "4,49 €"}, {"speed_forever", "6,99 €"}, {"remove_ad", "3,49 €"}};
    const auto store = std::make_shared<ForeignStore>(listed);
    Launch();
    // Has to come after the launch and before loading has run its course, so that the game sets up
    // its purchases with this store.
    Engine::ProvideService<Services::StoreService>(store);
    Player().Wait(kLoadingSeconds);
    EnterShop();
    // The free pack has no price to show.
    auto storePacks = Catalog().packs | std::views::filter([](const auto& pack) { return !pack.IsRewarded(); });
    const auto priceOf = [&](const IAPPackData& pack) { return TextOf("ShopScreen/" + pack.id + "/_priceText"); };
    // Until the store starts, and for a product whose price it leaves out, a tile keeps the price that it was made
    // with.
    const auto madeWith = [](const IAPPackData& pack) { return fmt::format("${:.2f}", pack.price); };
    // A literal price, so that the check does not rest on the same formatting as madeWith alone.
    EXPECT_EQ(priceOf(Pack("gem_1")), "$0.99");
    for (const IAPPackData& pack : storePacks) EXPECT_EQ(priceOf(pack), madeWith(pack)) << pack.id;

    // The shop stays open, so the tiles have to take over the new prices in place: gem_1 goes from
    // $0.99 to 1,09 €, while a pack without a listed price keeps its own.
    store->Start();
    Player().Wait(0.1);
    for (const IAPPackData& pack : storePacks) {
        const auto price = listed.find(pack.id);
        EXPECT_EQ(priceOf(pack), price == listed.end() ? madeWith(pack) : price->second) << pack.id;
    }
}

TEST_F(ShopTilesTest, APurchaseIsReportedStepByStep) {
    OpenShop();
    ASSERT_TRUE(Buy("gem_1", "cancel"));
    ASSERT_TRUE(Buy("gem_1"));
    // The cancelled attempt gives the first two events and the purchase the other five. The gems
    // are reported before the success.
    EXPECT_THAT(TakePurchaseEvents(),
                ElementsAre(Step("_click_button_iap", "gem_1"),
                            Step("_purchase_error", "gem_1") + " error_message=The purchase was cancelled",
                            Step("_click_button_iap", "gem_1"),
                            fmt::format("gem_track type=_in value={} position=_iap", Pack("gem_1").diamonds),
                            Step("_purchase_success", "gem_1"), "monet_iap:1",
                            // The price of the catalog, widened from a float.
                            "monet_iap_value:0.9900000095367432"));
    // The match ends within the purchase token, because what follows its prefix differs from order
    // to order.
    EXPECT_THAT(ReadFile("attribution.jsonl"),
                HasSubstr(R"("productId":"gem_1","revenue":0.99,"currency":"USD","purchaseToken":"order-)"));

    ASSERT_TRUE(Buy("speed_forever"));
    EXPECT_THAT(_analytics.Take({"gem_track", "booster_track"}),
                ElementsAre("booster_track action_type=_action action_name=_in booster_name=speed_up placement=iap"));
}

TEST_F(ShopTilesTest, APurchaseThatArrivesInABattleIsGrantedAndLeavesThePlayerInControl) {
    // Long enough to leave the shop and be in a battle before the purchase arrives.
    GiveServices(R"({"storeDelay": 6})");
    OpenShop();
    ASSERT_TRUE(Play(R"(
        tap ShopScreen/starter_pack/_buyButton
        tap StoreDialog/confirm
        tap NavBar/BATTLE
        wait 1
        tap _btnPlay
        until GameplayScreen 2)"));
    // Makes sure that the purchase is still on its way; otherwise the steps below would not test
    // an arrival in battle.
    ASSERT_EQ(Diamonds(), 0);
    // The wait outlasts the rest of the delay. Opening the pause popup then shows that the reward
    // has not blocked the player's taps.
    ASSERT_TRUE(Play("wait 9 \n tap btnPause \n until PausePopup 1"));
    EXPECT_EQ(Diamonds(), Pack("starter_pack").diamonds);
}

TEST_F(ShopTilesTest, EitherNoAdsPackEndsAllButRewardedAdsForGood) {
    for (const std::string id : {"remove_ad", "combo_no_ad"}) {
        SCOPED_TRACE(id);
        // The old game has to go before its files are replaced, or it could still write to them.
        // Removing store.json keeps the first round's receipt from being restored in the second.
        _session.reset();
        std::filesystem::remove(_dataFolder.Path() / "store.json");
        GiveVeteran();
        OpenShop();
        ASSERT_TRUE(Buy(id, "cancel"));
        // The banner must survive a cancelled purchase, and seeing it here gives its absence below
        // a meaning.
        ASSERT_TRUE(Play("expect Banner"));
        ASSERT_TRUE(Buy(id));
        // Buying either pack records both, so the other can no longer be sold.
        EXPECT_THAT(Saved().IAPSavedData.perchasedNonConsumable, ElementsAre("remove_ad", "combo_no_ad"));
        // The first pass looks at the game right after the purchase and the second after a
        // relaunch, when the rewards must not have been granted again. The long wait and the
        // return from a pause give other ads an occasion to appear.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_EQ(Diamonds(), Pack(id).diamonds);
            EXPECT_NEAR(Crowns(), Pack(id).crowns, 1e-6);
            EXPECT_TRUE(Play(R"(
                absent ShopScreen/remove_ad
                absent ShopScreen/combo_no_ad
                wait 40
                pause
                resume
                wait 1
                absent Ad
                absent Banner)"));
            OpenShop();
        }
        // Rewarded ads are the exception. The daily claim comes first, because the ad button
        // appears only after it.
        ASSERT_TRUE(Play("tap gem_free/_buyButton \n wait 3 \n tap gem_free/_adButton"));
        EXPECT_TRUE(WatchAd());
    }
}

TEST_F(ShopTilesTest, ASalePopupClosesWhenItsPackIsBought) {
    Start();
    // No step closes the popup; the purchase itself has to remove it, together with the NO ADS
    // button and the banner.
    EXPECT_TRUE(Play(R"(
        tap "NO ADS"
        wait 1
        tap PopupSaleNoAds/_buyButton
        tap StoreDialog/confirm
        wait 4
        absent PopupSaleNoAds
        absent "NO ADS"
        absent Banner)"));
}

TEST_F(ShopTilesTest, AMainMenuTileReportsItsPlaceExceptForAFailure) {
    OpenShop();
    // Turns the shop's own tile into one that counts as standing in the main menu.
    Player().Find("ShopScreen/remove_ad")->object->Get<IAP::IAPRemoveAds>()->isFromShop = false;
    ASSERT_TRUE(Buy("remove_ad", "cancel"));
    ASSERT_TRUE(Buy("remove_ad"));
    // The clicks and the success name _home, while the failure still names _shop, the default of
    // Step.
    EXPECT_THAT(
        _analytics.Take({"iap_track"}),
        ElementsAre(Step("_click_button_iap", "remove_ad", "_home"), StartsWith(Step("_purchase_error", "remove_ad")),
                    Step("_click_button_iap", "remove_ad", "_home"), Step("_purchase_success", "remove_ad", "_home")));
}

TEST_F(ShopTilesTest, TheFreePackPaysItsClaimAndItsLastAdEachDayEvenWithoutAStore) {
    // The free pack involves no payment, so it must work when the store does not start.
    GiveServices(R"({"storeStarts": false})");
    OpenShop();
    const IAPPackData pack = Pack("gem_free");
    EXPECT_EQ(TextOf("gem_free/_priceText"), "FREE");
    ASSERT_TRUE(Play("absent gem_free/_adButton \n tap gem_free/_buyButton \n wait 3 \n absent gem_free/_buyButton"));
    // The claim pays freeDiamonds, and the ads pay only once all are watched. With three ads the
    // button would read 0/3, 1/3 and 2/3 while the balance stays the same, and the third ad would
    // add the pack's diamonds.
    for (int watched = 0; watched < pack.ads; ++watched) {
        EXPECT_EQ(Diamonds(), pack.freeDiamonds);
        EXPECT_EQ(TextOf("gem_free/_adButtonText"), fmt::format("{}/{}", watched, pack.ads));
        Player().Tap("gem_free/_adButton");
        ASSERT_TRUE(WatchAd());
        Player().Wait(3);
    }
    EXPECT_EQ(Diamonds(), pack.freeDiamonds + pack.diamonds);
    // Two events in all: the ads before the last one report no gems.
    EXPECT_THAT(TakePurchaseEvents(),
                ElementsAre(fmt::format("gem_track type=_in value={} position=_daily_free", pack.freeDiamonds),
                            fmt::format("gem_track type=_in value={} position=_video_reward", pack.diamonds)));

    // On the same day a relaunch must not bring the claim or the ads back; the next day must bring
    // back the claim.
    OpenShop();
    EXPECT_TRUE(Play("expect gem_free/_tickMark \n absent gem_free/_adButton \n absent gem_free/_banner"));
    OpenShop(1);
    EXPECT_TRUE(Play("absent gem_free/_tickMark \n expect gem_free/_buyButton \n expect gem_free/_banner"));
}

TEST_F(ShopTilesTest, AnAdThatFailsCountsForNothingAndSaysSo) {
    // Three ways to get no reward: no ad is to be had, an ad fails to display, or there is no
    // connection.
    for (const char* services : {R"({"adFill": false})", R"({"adDisplayFails": true})", R"({"offline": true})"}) {
        SCOPED_TRACE(services);
        GiveServices(services);
        // Each round starts a day later, as the round before has used up its day's claim.
        OpenShop(1);
        ASSERT_TRUE(Play(R"(
            tap gem_free/_buyButton
            wait 3
            tap gem_free/_adButton
            until Toast 0.2
            expect "Failed to obtain reward")"));
        EXPECT_THAT(TextOf("gem_free/_adButtonText"), StartsWith("0/"));
    }
}

}  // namespace
}  // namespace Testing
