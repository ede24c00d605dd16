/*
 * Follows purchases from the request through the grant and the save to the store's own records, by
 * calling the purchase manager directly. The store keeps transactions and receipts in store.json,
 * apart from the player's prefs.json, so a crash or a lost save can leave the two in disagreement;
 * the tests check that a paid pack is then granted once and that permanent packs come back. Pay
 * stops after the confirmation but before the delivery, which is the moment to crash or to tamper
 * with files, while Buy waits for the delivery as well.
 */
#include "game/monetization/AdBridge.h"
#include "game/monetization/iap/IAPManager.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using IAP::IAPManager;

/// The purchase manager and the store, without the shop's tiles.
class PurchasesTest : public MonetizationTest {
protected:
    /// With handlers that only take note, and grant nothing.
    void Request(const std::string& id) {
        // A success is noted as the bare id and a failure as the id with its reason, so a single
        // list shows both in the order they came. The id is captured by value because the handlers
        // run after this method has returned.
        IAPManager::Instance()->BuyProduct(
            id, [this, id] { _heard.push_back(id); },
            [this, id](const std::string& reason) { _heard.push_back(id + ": " + reason); });
    }
    /// With no handlers, up to the moment after confirming.
    void Pay(const std::string& id) {
        // Without a success handler the manager grants the pack itself, which the tests that count
        // diamonds depend on.
        IAPManager::Instance()->BuyProduct(id, {}, {});
        Player().Tap("StoreDialog/confirm");
    }
    void Buy(const std::string& id) {
        Pay(id);
        Player().Wait(1);
    }
    // Leaves store.json alone, so that only the receipts still tell what was bought. The backup
    // has to go too, as it may hold the purchases that are meant to be lost. The game is not
    // running afterwards; call Start next.
    void LoseTheSave() {
        Player().Quit();
        fs::remove(_dataFolder.Path() / "prefs.json.bak");
        GiveVeteran();
    }
    // Reads the store's file and not the game's state. An entry stays there from the payment until
    // the grant has been saved.
    bool HasUnfinishedTransactions() const {
        return !JsonValue::Parse(ReadFile("store.json")).At("transactions").Items().empty();
    }

    Lines _heard;
};

TEST_F(PurchasesTest, TheStoreListsEveryPaidPackAtItsPriceAndNoPackPromisesWhatItsTileIgnores) {
    Start();
    for (const IAPPackData& pack : Catalog().packs) {
        // A rewarded pack is paid for with ads and is no product of the store, so its price is
        // empty and the lookup logs a warning. The loop asks for gem_free once, which is the
        // single warning counted below.
        const std::string price = pack.IsRewarded() ? "" : fmt::format("${:.2f}", pack.price);
        EXPECT_EQ(IAPManager::Instance()->GetProductPrice(pack.id), price) << pack.id;
        const bool isGemPack = pack.id.starts_with("gem_");
        EXPECT_FALSE(isGemPack && pack.crowns != 0) << pack.id;
        // A modifier of 1 changes nothing when multiplied, so these packs must carry no speed or
        // crown perk.
        EXPECT_FALSE((isGemPack || pack.isRemoveAds) && (pack.speedModifier != 1 || pack.crownModifier != 1))
            << pack.id;
    }
    const IAP::ProductData listed = IAPManager::Instance()->GetProductData("gem_1");
    EXPECT_EQ(listed.title, "Handful of Gems");
    EXPECT_EQ(listed.description, "Gems to spend on cards and card slots.");
    EXPECT_EQ(listed.localizedPrice, "$0.99");
    EXPECT_EQ(TestLog().Count("IAP Manager: Product not found: gem_free"), 1);
    EXPECT_TRUE(IAPManager::Instance()->GetProductData("nope").IsEmpty());
    EXPECT_EQ(TestLog().Count("IAP Manager: Product not found: nope"), 1);
    const int warnings = TestLog().Count("IAP Manager: Product not found");
    // An empty id is answered with an empty price and, unlike an unknown one, without a warning.
    EXPECT_EQ(IAPManager::Instance()->GetProductPrice(""), "");
    EXPECT_EQ(TestLog().Count("IAP Manager: Product not found"), warnings);
}

TEST_F(PurchasesTest, ARefusedRequestRunsNoHandler) {
    Start();
    Request("gem_free");
    EXPECT_EQ(TestLog().Count("IAP Manager: Purchase failed. Product not found: gem_free"), 1);
    // With a store that does not start, even a product that it would sell is refused. The notes in
    // _heard outlast the relaunch, so the last check covers both requests.
    GiveServices(R"({"storeStarts": false})");
    Relaunch();
    Request("gem_1");
    EXPECT_EQ(TestLog().Count("IAP Manager: Purchase failed. IAP is not initialized."), 1);
    EXPECT_TRUE(Play("wait 1 \n absent StoreDialog"));
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(PurchasesTest, AHandlerRunsOnlyForItsOwnProduct) {
    // The delay leaves time to make a second request while the first payment is still on its way.
    GiveServices(R"({"storeDelay": 2})");
    Start();
    Request("gem_1");
    Player().Tap("StoreDialog/confirm");
    Request("gem_2");
    ASSERT_TRUE(Play("tap StoreDialog/cancel \n wait 3"));
    // The request for gem_2 took the place of the handlers for gem_1, so the arrival of gem_1 runs
    // none and the manager grants it. The exchange empties the list for the second half.
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("gem_2: The purchase was cancelled"));
    EXPECT_EQ(Diamonds(), Pack("gem_1").diamonds);

    Request("gem_1");
    Player().Tap("StoreDialog/confirm");
    Request("gem_3");
    ASSERT_TRUE(Play("tap StoreDialog/confirm \n wait 3"));
    EXPECT_THAT(_heard, ElementsAre("gem_3"));
    // The handler for gem_3 did run, so the manager left the grant to it, and this one grants
    // nothing. Only the two gem_1 packs add diamonds, yet all three payments count as purchases;
    // the cancelled gem_2 does not.
    EXPECT_EQ(Diamonds(), 2 * Pack("gem_1").diamonds);
    EXPECT_EQ(Saved().IAPSavedData.purchasedCount, 3);
    EXPECT_EQ(Saved().IAPSavedData.totalPurchasedValue, 2.0 * Pack("gem_1").price + Pack("gem_3").price);
}

TEST_F(PurchasesTest, ACrashBeforeOrAfterTheDeliveryLosesNothingAndGrantsNothingTwice) {
    Start();
    Pay("gem_2");
    EXPECT_EQ(Diamonds(), 0);
    // The first crash comes before the delivery, so the next start has to grant the pack from the
    // store's pending transaction. The second comes after it, when another grant would show as
    // double the diamonds and a count of 2.
    for (int crash = 0; crash < 2; ++crash) {
        Crash();
        Start();
        EXPECT_EQ(Diamonds(), Pack("gem_2").diamonds);
        EXPECT_EQ(Saved().IAPSavedData.purchasedCount, 1);
        EXPECT_FALSE(HasUnfinishedTransactions());
    }
}

TEST_F(PurchasesTest, ATransactionThatTheStoreFailedToFinishIsNotGrantedAgain) {
    Start();
    Pay("starter_pack");
    // Taken between payment and delivery. Putting this file back after the delivery makes the
    // store present a transaction that the save already contains.
    const std::string unfinished = ReadFile("store.json");
    Player().Wait(1);
    Crash();
    GiveFile("store.json", unfinished);
    Start();
    EXPECT_EQ(Diamonds(), Pack("starter_pack").diamonds);
    EXPECT_EQ(Saved().currencyData.CrownMultiplier(), Pack("starter_pack").crownModifier);
    EXPECT_EQ(Saved().IAPSavedData.purchasedCount, 1);
    EXPECT_FALSE(HasUnfinishedTransactions());
}

TEST_F(PurchasesTest, ATransactionStaysUnfinishedWhileTheSaveCannotBeWritten) {
    const fs::path prefs = _dataFolder.Path() / "prefs.json";
    Start();
    // The first round crashes while the grant exists only in memory, so it must come again from
    // the store. The second goes on without a crash once the file's place is free. Either way the
    // diamonds must arrive once.
    for (const bool isSavedLater : {false, true}) {
        const double before = Diamonds();
        Pay("gem_1");
        const std::string lastSave = ReadFile("prefs.json");
        fs::remove(prefs);
        // The inner directory keeps the outer one from being empty, so a file cannot be renamed
        // over it and the save fails.
        fs::create_directories(prefs / "in the way");
        Player().Wait(1);
        EXPECT_TRUE(TestLog().TakeError("prefs.json"));
        EXPECT_TRUE(HasUnfinishedTransactions());

        fs::remove_all(prefs);
        GiveFile("prefs.json", lastSave);
        if (!isSavedLater) Crash();
        Start();
        EXPECT_EQ(Diamonds(), before + Pack("gem_1").diamonds);
        EXPECT_FALSE(HasUnfinishedTransactions());
    }
}

TEST_F(PurchasesTest, AnUndeliveredPermanentPackIsGrantedInFullRatherThanRestored) {
    Start();
    // The restore would take this multiplier to hold the pack's factor already.
    const float factor = Pack("starter_pack").crownModifier;
    Saved().currencyData.SetCrownMultiplier(factor);
    Pay("starter_pack");
    Crash();
    // If the factor were 2, a full grant would give 4, whereas a restore would leave the
    // multiplier at 2. The second launch shows that neither happens again.
    for (int launch = 0; launch < 2; ++launch) {
        Start();
        EXPECT_EQ(Saved().currencyData.CrownMultiplier(), factor * factor);
        EXPECT_EQ(Diamonds(), Pack("starter_pack").diamonds);
        EXPECT_THAT(Saved().IAPSavedData.perchasedNonConsumable, ElementsAre("starter_pack"));
    }
}

TEST_F(PurchasesTest, PermanentPacksAreRestoredIntoASaveThatLacksThemAndGoOffSale) {
    Start();
    // gem_1 is consumable and leaves nothing to restore, so its diamonds stay lost with the save;
    // the other three come back.
    for (const char* id : {"gem_1", "starter_pack", "speed_forever", "remove_ad"}) Buy(id);
    LoseTheSave();
    _analytics.Take();
    // The first launch restores the packs, and the second must find them in the save and add
    // nothing.
    for (int launch = 0; launch < 2; ++launch) {
        Start();
        EXPECT_THAT(Saved().IAPSavedData.perchasedNonConsumable,
                    ElementsAre("starter_pack", "speed_forever", "remove_ad"));
        EXPECT_EQ(Diamonds(), Pack("starter_pack").diamonds);
        EXPECT_DOUBLE_EQ(Crowns(), Pack("starter_pack").crowns);
        EXPECT_EQ(Saved().currencyData.CrownMultiplier(), Pack("starter_pack").crownModifier);
        EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), Pack("speed_forever").speedModifier);
        EXPECT_FALSE(AdBridge::IsBannerVisible());
        // A restore is not a purchase and must not be reported as one.
        EXPECT_THAT(_analytics.Take({"iap_track", "gem_track", "booster_track", "monet_iap"}), IsEmpty());
        // combo_no_ad was not bought, but it goes off sale together with remove_ad.
        EXPECT_TRUE(Play(R"(
            tap NavBar/SHOP
            wait 1
            expect ShopScreen/epic_pack
            absent ShopScreen/starter_pack
            absent ShopScreen/speed_forever
            absent ShopScreen/remove_ad
            absent ShopScreen/combo_no_ad)"));
        Player().Quit();
        _analytics.Take();
    }
}

TEST_F(PurchasesTest, TheSpeedPackTakesOverFromTheBoostWhenItIsRestoredInANewPlayersBattle) {
    // An empty save takes the player straight into a battle, and the receipt is the only trace of
    // the purchase. The restore therefore has to change the speed and the buttons of a battle that
    // is already on screen.
    GiveSave("{}");
    GiveFile("store.json", R"({"receipts": [{"id": "earlier", "productId": "speed_forever"}]})");
    Start();
    EXPECT_TRUE(Play("expect _perminateButton \n absent _watchAdButton"));
    EXPECT_EQ(Time::Scale(), Pack("speed_forever").speedModifier);
}

TEST_F(PurchasesTest, TheRestoreLeavesBetterPerksAloneAndForgetsPacksWithoutAReceipt) {
    Start();
    Buy("starter_pack");
    Buy("speed_forever");
    const float multiplier = 3 * Pack("starter_pack").crownModifier;
    Saved().currencyData.SetCrownMultiplier(multiplier);
    Saved().gameSettingData.SetGameSpeedScale(3);
    // epic_pack is recorded without a receipt and must be dropped, while the two packs with
    // receipts are missing here and must be put back.
    Saved().IAPSavedData.perchasedNonConsumable = {"epic_pack"};
    IAPManager::Instance()->RestorePurchases();
    EXPECT_EQ(Saved().currencyData.CrownMultiplier(), multiplier);
    EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), 3);
    EXPECT_THAT(Saved().IAPSavedData.perchasedNonConsumable, ElementsAre("starter_pack", "speed_forever"));
}

}  // namespace
}  // namespace Testing
