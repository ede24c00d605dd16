#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// A burst of little stars from the rectangle's middle, that flies about `reach` canvas units when it is played.
ParticleSystem& Sparkles(RectTransform& rect, const Color& color, float reach);

}  // namespace Scenes
