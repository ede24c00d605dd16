#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "sdk/Namespace.h"
#include "services/StoreService.h"

namespace Zorbe::Sample {

/// Sells one product that grants nothing, so that the sample has a real purchase event to report.
class SampleShop : public Component, private Services::StoreListener {
public:
    void Buy();

    Signal<const Services::PurchaseEvent&> onPurchase;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnInitialized(Services::StoreController& controller, Services::StoreExtensions&) override;
    void OnInitializeFailed(Services::StoreStartFailure, const std::string&) override {}
    Services::PurchaseResult ProcessPurchase(const Services::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Services::Product& product, const std::string& message) override;

    /// Null until the store has started.
    Services::StoreController* _store = nullptr;
};

}  // namespace Zorbe::Sample
