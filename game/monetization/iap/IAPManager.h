#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"
#include "game/monetization/iap/ProductData.h"
#include "services/StoreService.h"

namespace Game {

class PlayerDataHolder;
struct PlayerData;

namespace IAP {

class IAPConfig;

/// Starts the store, sells the catalog's packs through it and restores the permanent ones. Every paid transaction is
/// granted exactly once, and is finished only when its grant is on the disk. It survives scene changes.
class IAPManager final : public Component, public Services::StoreListener {
public:
    /// The preference that lists the transactions which the save has been granted, a line each.
    static constexpr std::string_view kGrantedTransactionsKey = "IAP_GRANTED_TRANSACTIONS";

    /// Null when there is none.
    static IAPManager* Instance();

    bool IsInitialized() const { return _storeController && _extensionProvider; }
    Game::PlayerData& PlayerData() const;

    /// Runs by itself on the first frame. A failed start is not retried.
    void Initialize();
    /// `OnSuccess` must grant the pack. The handlers replace any earlier pair and only hear of this product; neither
    /// runs when the request is refused.
    void BuyProduct(const std::string& id, std::function<void()> OnSuccess,
                    std::function<void(const std::string&)> OnFailed);
    /// Brings the owned packs into line with the store's receipts. Runs by itself when the store has started.
    void RestorePurchases();

    /// Both are empty for a product that the store does not know, and until it has started.
    std::string GetProductPrice(const std::string& id) const;
    ProductData GetProductData(const std::string& id) const;

    void OnInitialized(Services::StoreController& controller, Services::StoreExtensions& extensions) override;
    void OnInitializeFailed(Services::StoreStartFailure reason, const std::string& message) override;
    Services::PurchaseResult ProcessPurchase(const Services::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Services::Product& product, const std::string& message) override;

    Signal<> OnInitializeCompleted;

    // Set by the scene.
    const IAPConfig* _IAPConfig = nullptr;
    PlayerDataHolder* _playerDataHolder = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Restore(const Services::Product& product);
    void Grant(const Services::Product& product);

    /// Set from `Initialize` on.
    Services::StoreService* _store = nullptr;
    Services::StoreController* _storeController = nullptr;
    Services::StoreExtensions* _extensionProvider = nullptr;
    /// The product that the two handlers were given for.
    std::string _pendingProductId;
    std::function<void()> _onPurchaseSuccess;
    std::function<void(const std::string&)> _onPurchaseFailed;
};

}  // namespace IAP
}  // namespace Game
