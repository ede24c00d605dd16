#pragma once

#include "services/StoreService.h"
#include "services/local/LocalSettings.h"
#include "services/local/StoreLedger.h"

namespace Services::Local {

/// A store that charges nothing. Its titles and prices are the data asset `local_store`, which stands for the listing
/// that a real store keeps on its side.
class LocalStore final : public StoreService, private StoreController, private StoreExtensions {
public:
    LocalStore(const LocalSettings& settings, std::filesystem::path ledgerFile);

    void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
    void RemoveListener(StoreListener& listener) override;

private:
    std::span<const Product> Products() const override { return _products; }
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;
    std::string StoreName() const override { return "LocalStore"; }

    void Start();
    void Pay(const Product& product);
    void Deliver(const StoreLedger::Order& order);
    void Refuse(const Product& product, const std::string& message);
    void RefreshReceipts();
    std::string ReceiptFor(const StoreLedger::Order& order) const;

    const LocalSettings& _settings;
    StoreLedger _ledger;
    /// Everything that can be sold, and what the game asked for.
    std::vector<Product> _listed;
    std::vector<Product> _products;
    StoreListener* _listener = nullptr;
    bool _isAsking = false;
};

}  // namespace Services::Local
