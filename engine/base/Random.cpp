/*
 * Advances one 64-bit state by a fixed step and mixes it into each result. The other draws are
 * built on `Next`, so the order of calls decides the numbers.
 */
#include "engine/base/Random.h"

namespace Engine {

std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps `max - min` from overflowing for far apart bounds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr float kLargestDraw = (1 << 24) - 1;
    // The top 24 bits, 0 to 16777215, fit a float exactly, and dividing by the largest makes both
    // ends reachable.
    return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargestDraw);
}

Vec2 Random::InsideUnitCircle() {
    // Points in the square's corners are drawn again, so the number of `Next` calls varies.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

}  // namespace Engine
