#pragma once

#include <string>

#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Button;
}

namespace Game {

class IAPPack;

/// Offers one pack, and closes when it is bought.
class PopupSaleIAP final : public UIPopupBase {
public:
    void Show(bool hasAnim) override;
    void Close() override;
    void OnPurchaseSuccess() { Close(); }

    // Set by the scene.
    Button* _closeBtn = nullptr;
    Button* _continueBtn = nullptr;
    /// The tile of the pack on offer, whichever that is.
    IAPPack* _iapRemoveAds = nullptr;
    /// For analytics: the offer's name, and what led to it.
    std::string _typeShop = "popup_sale_no_ads";
    std::string _viewFrom = "popup";

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    float _timeShow = 0;
};

}  // namespace Game
