#pragma once

#include <string>

namespace Game::IAP {

/// The store's texts for a product, in the player's language and currency.
struct ProductData {
    bool IsEmpty() const { return title.empty(); }

    std::string title;
    std::string description;
    std::string localizedPrice;
};

/// What a receipt says of an order.
struct IAPReceiptData {
    bool tobeDelivered = false;
    std::string productId;
    std::string orderId;
    std::string packageName;
    std::string purchaseToken;
    double orderDate = 0;
};

}  // namespace Game::IAP
