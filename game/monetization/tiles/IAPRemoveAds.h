#pragma once

#include "game/monetization/tiles/IAPPack.h"

namespace Game::IAP {

/// The tile of a pack that ends the ads. Such a pack may add diamonds and crowns, but no other perk.
class IAPRemoveAds final : public IAPPack {
public:
    void OnBuySuccess() override;
    void AddConsume() override;
    void OnClickBuy() override;

    // Set by the scene.
    /// False for a tile in the main menu.
    bool isFromShop = true;
    bool _isHideParentOnSuccess = true;
};

}  // namespace Game::IAP
