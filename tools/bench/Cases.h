#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/Math.h"

// What the cases have in common, so that their times can be compared.
namespace Bench {

using namespace Engine;

inline constexpr int kFrames = 3600;
inline constexpr int kFrameRate = 60;

/// Times a `Case`, which is made for a number of units and has `Frame()` and `Report(state)`. One iteration is one
/// frame. A crowd's work changes as it closes in, so the frames always come as the first game minute of a fresh case.
template <class Case>
void TimeFrames(benchmark::State& state) {
    while (state.KeepRunningBatch(kFrames)) {
        state.PauseTiming();
        {
            Case running(static_cast<int>(state.range()));
            state.ResumeTiming();
            for (int frame = 0; frame < kFrames; ++frame) running.Frame();
            state.PauseTiming();
            running.Report(state);
        }
        if (state.error_occurred()) return;
        state.ResumeTiming();
    }
}

inline void EachSize(benchmark::internal::Benchmark* cases) {
    cases->Arg(40)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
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
