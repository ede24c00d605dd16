#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/Namespace.h"

namespace Zorbe::Sample {

/// Once a second, makes a placeholder follow the banner: shown while it shows, and as high as it is in pixels.
class BannerUpdater : public Component {
public:
    // Set by the scene.
    RectTransform* rectBannerView = nullptr;

private:
    void OnFirstFrame() override { StartRoutine(FollowBanner()); }
    Routine FollowBanner();
};

}  // namespace Zorbe::Sample
