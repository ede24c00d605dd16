#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// The game's only way to ads. `position` names the placement; any handler may be empty. A handler can run many
/// frames later, so one that needs a short-lived object holds a `Handle` to it.
class AdBridge {
public:
    /// `OnClose` always runs: at once when the game's gates skip the ad.
    static void ShowIntertialAd(const std::string& position, std::function<void()> OnClose = {});
    /// Succeeds as soon as the ad is displayed. A failure also tells the player.
    static void ShowRewardAd(const std::string& position, std::function<void()> OnShowSuccess,
                             std::function<void()> OnFailed = {});
    /// Offers never wait for an ad to load; a request without one fails instead.
    static bool IsRewardedAdReady() { return true; }

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    /// In pixels.
    static float GetBannerHeight();
    static bool IsBannerVisible();

    /// For this launch, ends every ad that the player does not ask for.
    static void SetRemoveAd(bool isRemove);
    /// A block lets the next return to the game pass without an ad. Unblocking takes a second.
    static void BlockAppOpenAds(bool isBlock);
    static void ShowAdReturnGame();
    /// `ShowAdReturnGame`, once the app-open ad has had its chance at the same return.
    static Routine ShowAdReturnGameCoroutine();

    /// A toast.
    static void ShowMessage(const std::string& msg);
};

}  // namespace Game
