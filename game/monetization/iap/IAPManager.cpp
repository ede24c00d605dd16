/*
 * Connects the pack catalog to the platform store and turns its answers into grants. The first
 * frame starts the store with the paid packs; once it is up, permanent purchases are restored.
 * `BuyProduct` only stores handlers and sends a request, and the goods are given later, in
 * `ProcessPurchase`. A list of granted transaction ids, kept in the preferences, stops a repeated
 * delivery from granting twice, and a transaction is reported complete only after a successful
 * save.
 */
#include "game/monetization/iap/IAPManager.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Guarded.h"
#include "game/core/SceneInstance.h"
#include "game/core/save/PlayerDataHolder.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/iap/PackGrants.h"
#include "sdk/attribution/ZbAdjust.h"

namespace Game::IAP {
namespace {

using Services::Product;
using Services::PurchaseResult;

constexpr const char* kStoreNames[] = {"MacAppStore", "AppleAppStore", "GooglePlay", "AmazonApps", "WinRT"};

std::string GrantedTransactions() {
    return App().Prefs().GetString(IAPManager::kGrantedTransactionsKey);
}

// Line breaks on both sides make the match cover a whole id. With `12` on the list, the searched
// text is a break, `12` and a break, so looking for `2` finds nothing.
bool WasGranted(const std::string& transactionId) {
    return ('\n' + GrantedTransactions()).find('\n' + transactionId + '\n') != std::string::npos;
}

void MarkGranted(const std::string& transactionId) {
    App().Prefs().SetString(IAPManager::kGrantedTransactionsKey, GrantedTransactions() + transactionId + '\n');
}

void WarnNotInitialized() {
    Log::Warning("IAP Manager: Purchase failed. IAP is not initialized.");
}

}  // namespace

IAPManager* IAPManager::Instance() {
    return SceneInstance<IAPManager>::Get();
}

PlayerData& IAPManager::PlayerData() const {
    return _playerDataHolder->PlayerData();
}

void IAPManager::OnCreate() {
    if (SceneInstance<IAPManager>::SetIfNone(this)) {
        Object().KeepAcrossScenes();
    } else {
        Object().Destroy();
    }
}

void IAPManager::OnFirstFrame() {
    // A duplicate that lost in `OnCreate` must not start the store, or it would register as a
    // second listener.
    if (Instance() == this) Initialize();
}

void IAPManager::OnDestroy() {
    // `_store` is still null if `Initialize` never ran, as on a duplicate.
    if (_store) _store->RemoveListener(*this);
}

void IAPManager::Initialize() {
    std::vector<Services::ProductDefinition> products;
    for (const IAPPackData& pack : _IAPConfig->packs) {
        // `ads` defaults to 2, which makes a pack rewarded. A paid pack must set it to 0, or it is
        // left out here and cannot be bought.
        if (pack.id.empty() || pack.IsRewarded()) continue;
        products.push_back({pack.id, pack.productType});
        for (const char* store : kStoreNames) products.back().storeIds[store] = pack.id;
    }
    _store = &Service<Services::StoreService>();
    _store->Initialize(std::move(products), *this);
}

void IAPManager::OnInitialized(Services::StoreController& controller, Services::StoreExtensions& extensions) {
    // Both pointers are set before anything else runs, since `IsInitialized` tests them and
    // `RestorePurchases` gives up without them.
    _storeController = &controller;
    _extensionProvider = &extensions;
    Log::Info("IAP Manager: Initialized successfully.");
    OnInitializeCompleted();
    RestorePurchases();
}

void IAPManager::OnInitializeFailed(Services::StoreStartFailure reason, const std::string& message) {
    Log::Warning("IAP Manager: Initialization failed: {} - {}", EnumName(reason), message);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Warning("IAP Manager: Restore purchases failed. IAP is not initialized.");
        return;
    }
    for (const Product& product : _storeController->Products()) {
        // Only permanent products are compared with receipts; other types are left as the save has
        // them.
        if (product.type == Services::ProductType::NonConsumable) Restore(product);
    }
}

void IAPManager::Restore(const Product& product) {
    IAPSavedData& saved = PlayerData().IAPSavedData;
    // A payment that was never granted is about to be delivered, and is then granted in full.
    const bool awaitsDelivery =
        !product.unfinishedTransactionId.empty() && !WasGranted(product.unfinishedTransactionId);
    // Without a receipt only the ownership record goes, and currency already given is not taken
    // back. With a receipt but no record, as after a lost save, the pack is granted again and
    // recorded, so the next restore skips it.
    if (!product.HasReceipt()) {
        saved.RemovePerchasedNonConsumable(product.id);
    } else if (!awaitsDelivery && !saved.IsPerchasedNonConsumable(product.id)) {
        GrantRestored(PlayerData(), *_IAPConfig->GetPackData(product.id));
    }
    Log::Info("IAP Manager: Restored purchase: {0} || Has receipt: {1}", product.id, ToText(product.HasReceipt()));
}

void IAPManager::BuyProduct(const std::string& id, std::function<void()> OnSuccess,
                            std::function<void(const std::string&)> OnFailed) {
    if (!IsInitialized()) return WarnNotInitialized();
    Log::Info("IAP Manager: Buying product: {}", id);
    AdBridge::BlockAppOpenAds(true);

    const Product* product = _storeController->FindProduct(id);
    if (!product || !product->availableToPurchase) {
        Log::Warning("IAP Manager: Purchase failed. Product not found: {}", id);
        return;
    }
    // Stored before the request goes out, so that an answer arriving during the call already finds
    // its handlers.
    _pendingProductId = id;
    _onPurchaseSuccess = std::move(OnSuccess);
    _onPurchaseFailed = std::move(OnFailed);
    _storeController->InitiatePurchase(*product);
}

PurchaseResult IAPManager::ProcessPurchase(const Services::PurchaseEvent& purchase) {
    if (!IsInitialized()) {
        WarnNotInitialized();
        return PurchaseResult::Pending;
    }
    // If an earlier save failed, a second delivery in the same session skips the grant and only
    // tries the save again.
    if (!WasGranted(purchase.transactionId)) {
        Grant(purchase.purchasedProduct);
        MarkGranted(purchase.transactionId);
    }
    // The mark and the grant reach the disk in one write, or neither does.
    return _playerDataHolder->SaveData() ? PurchaseResult::Complete : PurchaseResult::Pending;
}

void IAPManager::Grant(const Product& product) {
    Zorbe::ZbAdjust::TrackEventIAPAdjust(product);
    Log::Info("IAP Manager: Purchase successful: {}", product.id);

    const IAPPackData& pack = *_IAPConfig->GetPackData(product.id);
    // A grant that fails halfway still counts: delivering it again would repeat its first half.
    Guarded(&Object(), [&] {
        // The handler runs only for the product it was given for. A purchase delivered after a
        // restart finds `_pendingProductId` empty and takes the other branch. `std::exchange`
        // clears the handler before calling it, so it runs once and may itself start another
        // purchase.
        if (product.id == _pendingProductId && _onPurchaseSuccess) {
            std::exchange(_onPurchaseSuccess, nullptr)();
        } else {
            GrantWithoutTile(PlayerData(), pack, *_IAPConfig);
        }
    });

    IAPSavedData& saved = PlayerData().IAPSavedData;
    // Counted after the guarded grant and only for delivered purchases, as restored packs do not
    // pass through here. Two packs at a catalog price of 3.99 add 2 to the count and 7.98 to the
    // value.
    ++saved.purchasedCount;
    saved.totalPurchasedValue += pack.price;
    AppTrackingEvent::PushUserProperties("monet_iap", ToText(saved.purchasedCount));
    AppTrackingEvent::PushUserProperties("monet_iap_value",
                                         NumberToText(saved.totalPurchasedValue, DeviceDecimalSeparator()));
}

void IAPManager::OnPurchaseFailed(const Product& product, const std::string& message) {
    Log::Warning("IAP Manager: Failed to purchase product: {} - {}", product.id, message);
    // A failure of another product leaves the waiting handler in place.
    if (product.id == _pendingProductId && _onPurchaseFailed) std::exchange(_onPurchaseFailed, nullptr)(message);
}

std::string IAPManager::GetProductPrice(const std::string& id) const {
    // An empty id returns early, which avoids the warning for a product that is not found.
    return id.empty() ? std::string() : GetProductData(id).localizedPrice;
}

ProductData IAPManager::GetProductData(const std::string& id) const {
    if (!IsInitialized()) return {};
    const Product* product = _storeController->FindProduct(id);
    if (product) return {product->title, product->description, product->priceText};
    Log::Warning("IAP Manager: Product not found: {}", id);
    return {};
}

}  // namespace Game::IAP
