#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/StoreProduct.h"

namespace Services {

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable };
BOOST_DESCRIBE_ENUM(StoreStartFailure, PurchasingUnavailable, NoProductsAvailable)

enum class PurchaseResult {
    /// The store finishes the transaction.
    Complete,
    /// The store delivers it again at its next start.
    Pending
};

/// A store that has started.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// In the order of their definitions.
    virtual std::span<const Product> Products() const = 0;
    /// Null for an id that was not defined.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Asks the player to pay. The listener hears of a purchase or of a failure.
    virtual void InitiatePurchase(const Product& product) = 0;
};

/// What sets one store apart from the others.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    virtual std::string StoreName() const = 0;
};

/// The game's side of the store.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    /// Both handles last as long as the service. Unfinished transactions are delivered after this call.
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
    virtual PurchaseResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& message) = 0;
};

/// Sells the game's products for real money.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    /// The listener hears nothing more. It must call this before it goes.
    virtual void RemoveListener(StoreListener& listener) = 0;
};

}  // namespace Services
