// Joins GCC's coverage hooks to libFuzzer, which expects Clang's. That way the fuzzer is built by the game's own
// compiler and shares the sanitized libraries with the tests.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounters = 1 << 16;

/// libFuzzer clears these before an input and reads them after it.
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] alignas(64) std::uint8_t edgeCounts[kCounters];
std::uintptr_t previousBlock = 0;

}  // namespace

extern "C" {

/// Called at the start of each basic block. The linker sends the calls here, past libFuzzer's own, which refuses them.
[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& count = edgeCounts[(block ^ previousBlock) % kCounters];
    count += count != UINT8_MAX;
    previousBlock = block >> 1;
}

// libFuzzer has no use for comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
