/*
 * Gives free functions access to the running launch's clock. Values are read through `App()` on
 * each call and none is cached here.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace Engine::Time {

float Now() {
    return static_cast<float>(App().GetClock().now);
}

double RealNow() {
    return App().GetClock().realNow;
}

float Delta() {
    return App().GetClock().delta;
}

float RealDelta() {
    return App().GetClock().realDelta;
}

std::int64_t FrameCount() {
    return App().GetClock().frame;
}

float Scale() {
    return App().GetClock().scale;
}

void SetScale(float scale) {
    // Zero is accepted and stops game time; NaN and infinities fail `isfinite`.
    if (std::isfinite(scale) && scale >= 0) {
        App().SetTimeScale(scale);
    } else {
        Log::Warning("Time scale {} refused", scale);
    }
}

}  // namespace Engine::Time
