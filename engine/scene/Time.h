#pragma once

#include <cstdint>

namespace Engine {

/// The launch's time, in seconds. Only `Application` advances it.
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    /// Game time that has passed since the last physics step.
    double stepBacklog = 0;
    std::int64_t frame = 0;
    std::int64_t step = 0;
};

/// The running launch's clock. Game time follows the time scale and stands still while the application is paused;
/// real time does neither.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

float Now();
double RealNow();
/// The frame's game time; inside a physics step, the step's length.
float Delta();
float RealDelta();
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. A negative or non-finite scale is refused.
void SetScale(float scale);

}  // namespace Time
}  // namespace Engine
