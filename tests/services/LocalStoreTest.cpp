/*
 * Checks the local store: the purchase dialog, the delivery of transactions, the ledger store.json
 * and the ways a purchase fails. The fixture is the store's listener: a successful start gives it
 * the controller, and purchases and errors then arrive in _heard. OpenStore has to come before
 * Buy, which uses that controller. Reopen plays a new launch, at which unfinished transactions are
 * delivered again.
 */
#include "services/StoreService.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using namespace Services;
using testing::ElementsAre;

class LocalStoreTest : public LocalServicesTest, public StoreListener {
protected:
    void OpenStore() {
        // The second lets the start finish and brings the transactions that are still open. The
        // store does not know "unlisted", which can be looked up but not bought.
        Service<StoreService>().Initialize({{"gem_1"}, {"remove_ad", ProductType::NonConsumable}, {"unlisted"}}, *this);
        RunSeconds(1);
    }
    void Reopen() {
        Restart();
        OpenStore();
    }
    // Buy answers the dialog but does not wait for the delivery, so a caller that needs the
    // purchase has to let time pass.
    void Buy(std::string_view id, std::string_view answer = "confirm") {
        _store->InitiatePurchase(*_store->FindProduct(id));
        Tap(answer);
    }
    Lines TakeHeard() { return std::exchange(_heard, {}); }

    void OnInitialized(StoreController& controller, StoreExtensions&) override { _store = &controller; }
    void OnInitializeFailed(StoreStartFailure, const std::string& message) override { _heard.push_back(message); }
    void OnPurchaseFailed(const Product&, const std::string& message) override { _heard.push_back(message); }
    // The returned _result decides whether the transaction is finished: Complete ends it, while
    // Pending has the store deliver it again at the next start.
    PurchaseResult ProcessPurchase(const PurchaseEvent& purchase) override {
        _heard.push_back(purchase.purchasedProduct.id);
        _transactionIds.push_back(purchase.transactionId);
        return _result;
    }

    StoreController* _store = nullptr;
    PurchaseResult _result = PurchaseResult::Complete;
    Lines _heard;
    Lines _transactionIds;
};

TEST_F(LocalStoreTest, TheDialogPausesAndAConfirmedPurchaseArrivesAfterTheDelay) {
    Switches().storeDelay = 2;
    OpenStore();
    EXPECT_EQ(_store->FindProduct("gem_1")->priceText, "$0.99");
    EXPECT_FALSE(_store->FindProduct("unlisted")->availableToPurchase);

    _store->InitiatePurchase(*_store->FindProduct("gem_1"));
    EXPECT_TRUE(_app->IsPaused());
    Tap("confirm");
    EXPECT_FALSE(_app->IsPaused());
    // With a delay of 2 seconds nothing has come after 1.9, and the purchase is there after 2.1.
    RunSeconds(1.9f);
    EXPECT_THAT(_heard, ElementsAre());
    RunSeconds(0.2f);
    EXPECT_THAT(_heard, ElementsAre("gem_1"));
    EXPECT_FALSE(_store->FindProduct("gem_1")->HasReceipt());
}

TEST_F(LocalStoreTest, ATransactionComesAgainAtEveryStartUntilItIsFinished) {
    OpenStore();
    Buy("gem_1");
    _result = PurchaseResult::Pending;
    // No time has passed since the purchase was confirmed, so this launch delivers it for the
    // first time and leaves it pending. The second launch delivers it again under the same id and
    // finishes it, and the third brings nothing, which makes two entries in all.
    Reopen();
    _result = PurchaseResult::Complete;
    Reopen();
    Reopen();
    ASSERT_THAT(_heard, ElementsAre("gem_1", "gem_1"));
    EXPECT_EQ(_transactionIds[0], _transactionIds[1]);

    // Even without the ledger a new purchase must not get an id that was used before.
    std::filesystem::remove(FileOf("store.json"));
    Reopen();
    Buy("gem_1");
    RunSeconds(1);
    EXPECT_NE(_transactionIds.back(), _transactionIds.front());
}

TEST_F(LocalStoreTest, APermanentProductKeepsItsReceiptAndIsNotSoldTwice) {
    OpenStore();
    Buy("remove_ad");
    RunSeconds(1);
    Reopen();
    EXPECT_TRUE(_store->FindProduct("remove_ad")->HasReceipt());
    // The store refuses this by itself, without a dialog to answer. The finished purchase was not
    // delivered again at the restart either, so "remove_ad" is heard once.
    _store->InitiatePurchase(*_store->FindProduct("remove_ad"));
    RunSeconds(1);
    EXPECT_THAT(_heard, ElementsAre("remove_ad", "The product is already owned"));
}

TEST_F(LocalStoreTest, FailuresChargeNothing) {
    Switches().storeStarts = false;
    OpenStore();
    EXPECT_THAT(TakeHeard(), ElementsAre("The store is not available"));

    // The restart puts the switch back, so this time the store opens.
    Reopen();
    Buy("gem_1", "cancel");
    // A directory that is not empty takes the place of the ledger, so it cannot be written. A
    // purchase that cannot be recorded has to fail, even though the player confirmed it, and
    // leaves no receipt.
    std::filesystem::create_directories(FileOf("store.json") / "in the way");
    Buy("remove_ad");
    EXPECT_TRUE(TestLog().TakeError("store.json"));
    // Without a connection the purchase fails before any dialog needs an answer.
    Switches().offline = true;
    _store->InitiatePurchase(*_store->FindProduct("gem_1"));
    RunSeconds(1);
    EXPECT_THAT(_heard, ElementsAre("The purchase was cancelled", "The payment could not be recorded",
                                    "There is no connection"));
    EXPECT_FALSE(_store->FindProduct("remove_ad")->HasReceipt());
    EXPECT_FALSE(_app->IsPaused());
}

TEST_F(LocalStoreTest, AnUnreadableLedgerIsKeptAside) {
    // The JSON breaks off in the middle. Its text is kept unchanged under another name, an error
    // is logged, and the store opens all the same.
    Files::Replace(FileOf("store.json"), "{\"receipts\": [");
    OpenStore();
    EXPECT_TRUE(TestLog().TakeError("store.json"));
    EXPECT_EQ(ReadFile("store.json.unreadable"), "{\"receipts\": [");
    EXPECT_NE(_store, nullptr);
}

}  // namespace
}  // namespace Testing
