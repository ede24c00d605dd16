#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/Namespace.h"

namespace Services::Local {

/// What the local store remembers of the player's payments. Every change is written at once.
class StoreLedger {
public:
    struct Order {
        std::string id;
        std::string productId;
    };

    struct Orders {
        /// Paid for, and not finished by the game yet.
        std::vector<Order> transactions;
        /// Of the permanent products that the player owns.
        std::vector<Order> receipts;
    };

    explicit StoreLedger(std::filesystem::path file) : _file(std::move(file)) {}

    /// A file that cannot be understood is set aside. False when that fails, and the ledger must not be used.
    bool Load();

    const std::vector<Order>& Unfinished() const { return _orders.transactions; }
    // Null when there is none.
    const Order* UnfinishedOf(std::string_view productId) const;
    const Order* ReceiptOf(std::string_view productId) const;

    /// Null, and nothing is paid, when it cannot be written. The order is valid until the next change.
    const Order* Pay(const std::string& productId, bool keepsReceipt);
    void Finish(const std::string& orderId);

private:
    bool Write(const Orders& orders) const;

    std::filesystem::path _file;
    Orders _orders;
};

}  // namespace Services::Local
