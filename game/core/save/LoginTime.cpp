/*
 * Turns the local clock into a single number and compares such numbers by date.
 */
#include "game/core/save/LoginTime.h"

#include <chrono>

#include "engine/scene/Application.h"

namespace Game::LoginTime {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr local_days kFirstDay{year(1) / January / 1};
constexpr std::int64_t kTicksPerDay = Ticks(days(1)).count();

}  // namespace

std::int64_t Now() {
    return (floor<Ticks>(Engine::App().LocalNow()) - kFirstDay).count();
}

std::int64_t DaysBetween(std::int64_t from, std::int64_t to) {
    // Each time is cut to its whole day first, so 23:59 to 00:01 gives 1.
    return to / kTicksPerDay - from / kTicksPerDay;
}

}  // namespace Game::LoginTime
