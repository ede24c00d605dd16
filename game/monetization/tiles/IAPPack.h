#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

struct IAPPackData;

/// A tile that sells one pack of the catalog: it shows the store's price, starts the purchase, and grants the pack.
class IAPPack : public BehaviourBase {
public:
    // The packs that rules refer to.
    static constexpr const char* EPIC = "epic_pack";
    static constexpr const char* STARTER = "starter_pack";
    static constexpr const char* SPEED = "speed_forever";
    static constexpr const char* NO_ADS = "remove_ad";
    static constexpr const char* COMBO_NO_ADS = "combo_no_ad";

    const std::string& ID() const { return _id; }
    /// Throws when the catalog has no such pack.
    const IAPPackData& GetPackData() const;
    const IAPPackData& PackData() const { return GetPackData(); }
    bool IsRewarded() const;

    virtual void SetupProductData();
    virtual void OnBuySuccess();
    virtual void OnBuyFailed(const std::string& err);
    /// Gives what is in the pack.
    virtual void AddConsume();
    virtual void OnClickBuy();

    /// After a purchase through this tile.
    Signal<> OnBuySuccessAction;

    // Set by the scene.
    std::string _id;
    /// Keeps the scene's text until the store has named a price.
    Text* _priceText = nullptr;
    Button* _buyButton = nullptr;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Asks the store for the pack, with this tile to hear of the outcome.
    void RequestPurchase();

private:
    void StopWaitingForStore();
};

}  // namespace Game
