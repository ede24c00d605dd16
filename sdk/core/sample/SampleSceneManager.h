#pragma once

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"
#include "services/StoreProduct.h"

namespace Zorbe::Sample {

/// Starts the SDK's facades and shows one example of each of their calls. Every operation has a button.
class SampleSceneManager : public Component {
public:
    /// The preference "CurrentLevel"; 1 at first.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    /// Makes the ads' level gates follow `CurrentLevel`.
    void SetLevel();
    void RemoveAds();
    void ShowInter();
    void ShowReward();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowAppOpen();

    void GetRemoteConfig();
    void TrackEventIapAdjust(const Services::PurchaseEvent& purchase);
    void TrackEventHardCurrency();
    void TrackEventSoftCurrency();
    void TrackEventBooster();
    void TrackEventLevel();
    void TrackEventUI();
    void TrackLoadingScene();
    /// The places for a game's own purchase records; the sample has none.
    void TrackEventIapFromHome() {}
    void TrackEventIapFromShop() {}

private:
    void OnFirstFrame() override;
};

}  // namespace Zorbe::Sample
