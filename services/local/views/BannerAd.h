#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "services/AdService.h"

namespace Services::Local {

/// In canvas units.
inline constexpr float kBannerHeight = 150;

/// Shows the test banner along an edge of the safe area, until it is dismissed.
SceneObject& ShowBannerAd(BannerPosition position, const std::function<void()>& onClick);

}  // namespace Services::Local
