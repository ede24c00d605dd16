/*
 * Gives clock readings as whole counts, rounded down, and leaves the reading and writing of dates
 * to ZonedTime.
 */
#include "sdk/core/support/ZorbeTime.h"

#include <stdexcept>

#include "engine/scene/Application.h"

namespace Zorbe::ZorbeTime {

using std::chrono::floor;

std::int64_t CurrentTimeMillis() {
    return floor<std::chrono::milliseconds>(Engine::App().UtcNow().time_since_epoch()).count();
}

std::int64_t CurrentTimeSec() {
    return floor<std::chrono::seconds>(Engine::App().UtcNow().time_since_epoch()).count();
}

std::int64_t CurrentTimeNano(std::chrono::steady_clock::time_point now) {
    // Rounding down to 100 ns ticks before going back to nanoseconds leaves the last two digits
    // zero: 1234 becomes 1200.
    return std::chrono::nanoseconds(floor<ZonedTime::Ticks>(now.time_since_epoch())).count();
}

std::string DateToString(const ZonedTime& date) {
    return date.Format("%04Y-%m-%d");
}

ZonedTime StringToDate(std::string_view text) {
    const auto date = ZonedTime::Parse(text);
    if (!date) throw std::invalid_argument('"' + std::string(text) + "\" is not a date");
    return *date;
}

}  // namespace Zorbe::ZorbeTime
