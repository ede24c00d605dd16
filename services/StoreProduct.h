#pragma once

#include <map>
#include <string>

#include <boost/describe/enum.hpp>

#include "services/Namespace.h"

namespace Services {

enum class ProductType { Consumable, NonConsumable, Subscription };
BOOST_DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

/// A product that the game wants to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// What each store calls it, by the store's name.
    std::map<std::string, std::string> storeIds;
};

/// A product as the store describes it to this player.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string title;
    std::string description;
    /// With its currency sign, ready to be shown.
    std::string priceText;
    double price = 0;
    std::string isoCurrencyCode;
    /// Proof of payment, as JSON. A permanent product keeps it; a consumable has it until it is consumed.
    std::string receipt;
    /// The paid transaction that the game has yet to finish; empty when there is none.
    std::string unfinishedTransactionId;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// A paid transaction, delivered for the game to grant.
struct PurchaseEvent {
    Product purchasedProduct;
    /// The same each time that this transaction is delivered, and shared with no other.
    std::string transactionId;
};

}  // namespace Services
