#pragma once

#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class Text;
}

namespace Game {

/// What is in the battle's chest: money for an ad.
class InGameOfferPopup final : public UIScreenBase {
public:
    void Show(bool hasAnim) override;
    /// Also starts the wait for the next chest.
    void Close() override;
    /// Closes at once; the money comes when the ad is on screen.
    void OnAcceptOffer();

    // Set by the scene.
    Button* _btnAcceptOffer = nullptr;
    Button* _btnClose = nullptr;
    Text* _offerAmountText = nullptr;

private:
    void OnFirstFrame() override;

    int _offerAmount = 0;
};

}  // namespace Game
