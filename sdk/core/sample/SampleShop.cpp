/*
 * Registers as the store's listener on the first frame and keeps the controller that the store
 * hands over once it has started. `Buy` goes through that controller, and a completed purchase
 * comes back through `ProcessPurchase`, which raises `onPurchase`.
 */
#include "sdk/core/sample/SampleShop.h"

#include "sdk/core/sample/Dialogs.h"

namespace Zorbe::Sample {
namespace {

constexpr const char* kProductId = "sample_pack";

void ShowFailure(const std::string& reason) {
    NotificationDialog::Instance()->ShowMessage("Purchase Fail: " + reason);
}

}  // namespace

void SampleShop::Buy() {
    // A store that has not started and a product it does not know both give null, and so the same
    // "not init" message.
    const Services::Product* product = _store ? _store->FindProduct(kProductId) : nullptr;
    product ? _store->InitiatePurchase(*product) : ShowFailure("not init");
}

void SampleShop::OnFirstFrame() {
    Service<Services::StoreService>().Initialize({{kProductId}}, *this);
}

void SampleShop::OnDestroy() {
    // The service was given a reference to this object, so the registration must end with it.
    Service<Services::StoreService>().RemoveListener(*this);
}

void SampleShop::OnInitialized(Services::StoreController& controller, Services::StoreExtensions&) {
    _store = &controller;
}

Services::PurchaseResult SampleShop::ProcessPurchase(const Services::PurchaseEvent& purchase) {
    // On a data folder that is shared with a game, its transactions are left for it to grant.
    if (purchase.purchasedProduct.id != kProductId) return Services::PurchaseResult::Pending;
    // Subscribers run before the store is told that the purchase is complete.
    onPurchase(purchase);
    return Services::PurchaseResult::Complete;
}

void SampleShop::OnPurchaseFailed(const Services::Product&, const std::string& message) {
    ShowFailure(message);
}

}  // namespace Zorbe::Sample
