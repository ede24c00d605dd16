/*
 * Turns linear progress into eased progress. `Eased` settles both ends itself and picks a formula
 * for the times between, mostly powers of `t` or their mirror images.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

float In(float t, int power) {
    float result = t;
    while (--power > 0) result *= t;
    return result;
}

float Out(float t, int power) {
    return 1 - In(1 - t, power);
}

float InOut(float t, int power) {
    // The second half mirrors the first: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2;
}

float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // The terms cancel at the start: 1 - 2.70158 + 1.70158 = 0.
    return 1 + (kOvershoot + 1) * In(t - 1, 3) + kOvershoot * In(t - 1, 2);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float OutBounce(float t) {
    // In this scale the fall ends at 1 and the rebounds at 2, 2.5 and 2.75, where neighbouring
    // parabolas meet at 1.
    const float time = t * 2.75f;
    if (time < 1) return In(time, 2);
    if (time < 2) return In(time - 1.5f, 2) + 0.75f;
    if (time < 2.5f) return In(time - 2.25f, 2) + 0.9375f;
    return In(time - 2.625f, 2) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes both ends exact; `OutExpo` alone would stop at 1 - 1/1024.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::OutCirc: return std::sqrt(Out(t, 2));
        case Ease::OutBack: return OutBack(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace Engine
