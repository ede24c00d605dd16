#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {

/// A small seeded generator (SplitMix64). A seed gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

}  // namespace Engine
