#pragma once

namespace Engine {

/// The named ways for a motion to gather and lose speed.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutQuart,
    OutQuart,
    OutQuint,
    OutExpo,
    OutCirc,
    OutBack,  ///< Overshoots by a tenth, then settles.
    OutBounce
};

/// How far a motion has come at time `t`; both run from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace Engine
