#pragma once

#include "game/monetization/tiles/IAPPack.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// A tile of nothing but diamonds. They are either bought, or earned each day: a free claim first, if the pack has
/// one, and then a run of rewarded ads of which the last pays.
class IAPGemPack final : public IAPPack {
public:
    /// Today's ads for this pack; -1 while its free claim is open.
    int GetAdClickedCount() const;

    void SetupProductData() override;
    void AddConsume() override;
    void OnClickBuy() override;

    // Set by the scene.
    Text* _gemAmountText = nullptr;
    Button* _adButton = nullptr;
    Text* _adButtonText = nullptr;
    /// Shown when today's pack is used up.
    SceneObject* _tickMark = nullptr;
    /// Pulses until then. A tile that is bought needs neither this nor `_adButtonText`.
    RectTransform* _banner = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowAmount(int diamonds);
    void CountClaim(bool pays);

    /// What the next claim or purchase pays.
    int _rewardAmount = 0;
};

}  // namespace Game
