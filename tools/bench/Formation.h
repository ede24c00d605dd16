#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/Math.h"

// What the cases have in common, so that their times can be compared.
namespace Bench {

using namespace Engine;

/// A crowd's work changes as it closes in, so each case runs the same game minute. One iteration is one frame.
inline constexpr int kFrames = 3600;
inline constexpr int kFrameRate = 60;

inline void OneMinute(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
}

inline void OneMinuteOfEachSize(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(OneMinute)->Arg(40)->Arg(100)->Arg(300);
}

/// Units take sides in turn: 0 below the middle and 1 above it.
inline int SideOf(int unit) {
    return unit % 2;
}

/// The sides face each other in rows of 16.
inline Vec2 StartOf(int unit) {
    constexpr int kPerRow = 16;
    constexpr float kSpacing = 0.6f;
    const int slot = unit / 2;
    const float depth = 2 + static_cast<float>(slot / kPerRow) * kSpacing;
    return {(static_cast<float>(slot % kPerRow) - 7.5f) * kSpacing, SideOf(unit) ? depth : -depth};
}

/// The unit of `Floor` and `Crowd`: it walks at the nearest opponent until a short ray finds one in its way.
namespace Walker {
inline constexpr float kRadius = 0.25f;
inline constexpr float kMass = 2;
inline constexpr float kDrag = 0.8f;
inline constexpr float kReach = 0.6f;
inline constexpr float kSpeed = 1.5f;
inline constexpr int kRetargetSteps = 25;
}  // namespace Walker

/// Counts the rays that hit. Two cases that did the same work report about the same share.
struct RayTally {
    bool Count(bool isHit) {
        ++cast;
        hits += isHit;
        return isHit;
    }
    void Report(benchmark::State& state) const {
        state.counters["blocked"] = static_cast<double>(hits) / static_cast<double>(cast);
    }

    long cast = 0;
    long hits = 0;
};

}  // namespace Bench
