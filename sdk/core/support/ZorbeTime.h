#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/support/ZonedTime.h"

/// Clock readings and date texts. Any thread may ask.
namespace Zorbe::ZorbeTime {

/// Since the Unix epoch, by the launch's calendar, which moves once a frame.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// The machine's monotonic counter, for measuring: from an arbitrary start, in steps of 100 ns.
std::int64_t CurrentTimeNano(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

/// Like "2024-03-05", whatever the device's language.
std::string DateToString(const ZonedTime& date);
/// Throws `std::invalid_argument` for a text that `ZonedTime::Parse` does not take.
ZonedTime StringToDate(std::string_view text);

}  // namespace Zorbe::ZorbeTime
