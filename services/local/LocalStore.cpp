/*
 * Runs a pretend store on top of a ledger file. Initialize matches the game's products with the
 * listing, and Start then loads the ledger, reports success and delivers the orders left
 * unfinished. A purchase goes from the dialog to Pay, which records it, and after a delay to
 * Deliver, which finishes the order once the listener has answered Complete. The receipts on the
 * products are derived from the ledger, so they are refreshed after it changes.
 */
#include "services/local/LocalStore.h"

#include "engine/base/Assets.h"
#include "engine/base/json/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/Guarded.h"
#include "services/local/SystemLayer.h"
#include "services/local/views/StoreDialog.h"

namespace Services::Local {
namespace {

using Order = StoreLedger::Order;

constexpr float kStartSeconds = 0.2f;

struct ListedProduct {
    std::string title;
    std::string description;
    double price = 0;
};
BOOST_DESCRIBE_STRUCT(ListedProduct, (), (title, description, price))

struct StoreListing {
    std::string currency;
    std::string currencySign;
    std::map<std::string, ListedProduct> products;
};
BOOST_DESCRIBE_STRUCT(StoreListing, (), (currency, currencySign, products))

std::vector<Product> LoadListedProducts() {
    const auto listing = App().GetAssets().Load<StoreListing>("local_store");
    std::vector<Product> products;
    for (const auto& [id, listed] : listing.products) {
        // With the sign "$" and a price of 4.5, the price text is "$4.50".
        products.push_back({.id = id,
                            .availableToPurchase = true,
                            .title = listed.title,
                            .description = listed.description,
                            .priceText = listing.currencySign + FormatNumber(listed.price, "0.00"),
                            .price = listed.price,
                            .isoCurrencyCode = listing.currency});
    }
    return products;
}

const Product* FindIn(const std::vector<Product>& products, std::string_view id) {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

}  // namespace

LocalStore::LocalStore(const LocalSettings& settings, std::filesystem::path ledgerFile)
    : _settings(settings), _ledger(std::move(ledgerFile)), _listed(LoadListedProducts()) {}

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
    _listener = &listener;
    _products.clear();
    for (const ProductDefinition& definition : products) {
        const Product* listed = FindIn(_listed, definition.id);
        // A product that is not listed is kept with only its id and type, so FindProduct still
        // finds it.
        _products.push_back(listed ? *listed : Product{.id = definition.id});
        // The listing has no type, so the game's definition supplies it. Pay needs it to choose
        // whether a receipt is kept.
        _products.back().type = definition.type;
    }
    SystemLayer::Get().After(kStartSeconds, [this] { Start(); });
}

void LocalStore::RemoveListener(StoreListener& listener) {
    // Compared first, so that a listener which has already been replaced does not detach its
    // successor.
    if (_listener == &listener) _listener = nullptr;
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    return FindIn(_products, id);
}

void LocalStore::Start() {
    // The listener may have been removed during the start delay.
    if (!_listener) return;
    if (!_settings.storeStarts || !_ledger.Load()) {
        return _listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable, "The store is not available");
    }
    if (std::ranges::none_of(_products, &Product::availableToPurchase)) {
        return _listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable, "None of the products is listed");
    }
    // Comes before the listener is told, so that the products it reads already carry their
    // receipts.
    RefreshReceipts();
    Guarded(nullptr, [this] { _listener->OnInitialized(*this, *this); });
    // Loops over a copy, because Deliver can finish an order, which erases it from the ledger's
    // own list.
    for (const Order& order : std::vector(_ledger.Unfinished())) Deliver(order);
}

void LocalStore::InitiatePurchase(const Product& product) {
    if (_isAsking) return Refuse(product, "Another purchase is in progress");
    if (_settings.offline) return Refuse(product, "There is no connection");
    // Pay keeps no receipt for a consumable, so only the other types are refused here.
    if (_ledger.ReceiptOf(product.id)) return Refuse(product, "The product is already owned");

    _isAsking = true;
    // The product is captured by value, since the answer comes after this call has returned.
    ShowStoreDialog(product, [this, product](bool isConfirmed) {
        _isAsking = false;
        if (isConfirmed) {
            Pay(product);
        } else {
            Refuse(product, "The purchase was cancelled");
        }
        SystemLayer::Get().Uncover();
    });
    // Paired with the Uncover in the answer, so the game stays paused for as long as the dialog is
    // open.
    SystemLayer::Get().Cover();
}

void LocalStore::Pay(const Product& product) {
    const Order* order = _ledger.Pay(product.id, product.type != ProductType::Consumable);
    if (!order) return Refuse(product, "The payment could not be recorded");
    // The order is copied into the callback, because the ledger's pointer holds only until its
    // next change.
    SystemLayer::Get().After(_settings.storeDelay, [this, order = *order] { Deliver(order); });
    RefreshReceipts();
}

void LocalStore::Deliver(const Order& order) {
    const Product* product = FindProduct(order.productId);
    // The order stays unfinished in the ledger, so a later start can deliver it.
    if (!_listener || !product) return;

    // Works on a copy of the product, which gets the receipt of this very order. The one in the
    // list shows the first unfinished order, which may be another when a consumable was bought
    // twice.
    PurchaseEvent purchase{*product, order.id};
    purchase.purchasedProduct.receipt = ReceiptFor(order);
    Guarded(nullptr, [&] {
        // Any other result leaves the order unfinished, and it is delivered again at the next
        // start.
        if (_listener->ProcessPurchase(purchase) == PurchaseResult::Complete) _ledger.Finish(order.id);
    });
    RefreshReceipts();
}

void LocalStore::Refuse(const Product& product, const std::string& message) {
    // Put off to a later frame, so the listener is not called from inside its own InitiatePurchase
    // call. It is checked only then, as it may have been removed in between.
    SystemLayer::Get().After(0, [this, product, message] {
        if (_listener) _listener->OnPurchaseFailed(product, message);
    });
}

void LocalStore::RefreshReceipts() {
    for (Product& product : _products) {
        const Order* unfinished = _ledger.UnfinishedOf(product.id);
        // The unfinished order goes first. Between Pay and Finish a permanent product has both,
        // and they share one order id.
        const Order* paid = unfinished ? unfinished : _ledger.ReceiptOf(product.id);
        product.unfinishedTransactionId = unfinished ? unfinished->id : "";
        product.receipt = paid ? ReceiptFor(*paid) : "";
    }
}

std::string LocalStore::ReceiptFor(const Order& order) const {
    // JSON is nested as text twice, so a reader parses the receipt, then its Payload, then the
    // json inside that.
    const JsonValue details = JsonValue::Object({{"productId", order.productId}, {"purchaseToken", order.id}});
    const JsonValue payload = JsonValue::Object({{"json", details.Text()}});
    return JsonValue::Object({{"Store", StoreName()}, {"Payload", payload.Text()}}).Text();
}

}  // namespace Services::Local
