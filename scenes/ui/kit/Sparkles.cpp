/*
 * Adds a one-burst star effect whose spread and speed are scaled from `reach`.
 */
#include "scenes/ui/kit/Sparkles.h"

namespace Scenes {

ParticleSystem& Sparkles(RectTransform& rect, const Color& color, float reach) {
    // With a reach of 100, stars start within a radius of 30 and leave at 250 to 450, slowed by
    // the drag.
    auto& effect = rect.Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite::Load("particles/star"),
        .burst = 18,
        .lifetime = {0.45f, 0.8f},
        .radius = reach * 0.3f,
        .speed = {reach * 2.5f, reach * 4.5f},
        .drag = 4,
        .size = {28, 56},
        .spin = {-240, 240},
        .sizeOverLife = {{0, 1}, {1, 0.3f}},
    });
    effect.startColor = color;
    return effect;
}

}  // namespace Scenes
