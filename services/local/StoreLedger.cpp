#include "services/local/StoreLedger.h"

#include <random>

#include "engine/base/FileReplacement.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/json/Json.h"

namespace Services::Local {

BOOST_DESCRIBE_STRUCT(StoreLedger::Order, (), (id, productId))
BOOST_DESCRIBE_STRUCT(StoreLedger::Orders, (), (transactions, receipts))

namespace {

using Order = StoreLedger::Order;

/// The game grants an id once only, so none may come again, even with the same seed and a deleted ledger. That is why
/// it does not come from the launch's random source.
std::string NewOrderId() {
    std::random_device entropy;
    return fmt::format("order-{:08x}{:08x}", entropy(), entropy());
}

const Order* FindOrder(const std::vector<Order>& orders, std::string_view productId) {
    const auto found = std::ranges::find(orders, productId, &Order::productId);
    return found == orders.end() ? nullptr : &*found;
}

}  // namespace

bool StoreLedger::Load() {
    _orders = {};
    FileReplacement::RemoveLeftovers(_file);
    if (!Files::Exists(_file)) return true;
    try {
        _orders = FromJsonText<Orders>(Files::Read(_file).value_or(""));
        return true;
    } catch (const JsonError& error) {
        Log::Error("{} cannot be read and is set aside: {}", _file.string(), error.what());
        return Files::SetAside(_file);
    }
}

const Order* StoreLedger::UnfinishedOf(std::string_view productId) const {
    return FindOrder(_orders.transactions, productId);
}

const Order* StoreLedger::ReceiptOf(std::string_view productId) const {
    return FindOrder(_orders.receipts, productId);
}

const Order* StoreLedger::Pay(const std::string& productId, bool keepsReceipt) {
    Orders changed = _orders;
    changed.transactions.push_back({NewOrderId(), productId});
    if (keepsReceipt) changed.receipts.push_back(changed.transactions.back());
    if (!Write(changed)) return nullptr;
    _orders = std::move(changed);
    return &_orders.transactions.back();
}

void StoreLedger::Finish(const std::string& orderId) {
    std::erase_if(_orders.transactions, [&](const Order& order) { return order.id == orderId; });
    // If this fails the transaction is delivered again in the next launch, which the game allows for.
    Write(_orders);
}

bool StoreLedger::Write(const Orders& orders) const {
    return Files::Replace(_file, ToJson(orders).Text());
}

}  // namespace Services::Local
