#pragma once

#include "engine/ui/SafeAreaFitter.h"
#include "game/core/Prelude.h"

namespace Game {

/// A safe-area fitter that also lifts its panel's lower edge above the banner ad.
class BannerSafeArea final : public SafeAreaFitter {
public:
    /// Acts only when the banner has appeared or gone since the last call.
    void ScaleWithBanner();

private:
    void OnRefreshed() override { ScaleWithBanner(); }

    bool _isBannerShowing = false;
};

}  // namespace Game
