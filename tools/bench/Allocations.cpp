/*
 * Replaces the global allocation operators to count each thread's allocations; freeing never
 * lowers the count.
 */
#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t Bench::AllocationCount() {
    return allocationCount;
}

// The standard library's array and non-throwing forms call these.

void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would throw here, so zero becomes one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
