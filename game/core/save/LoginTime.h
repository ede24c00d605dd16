#pragma once

#include <cstdint>

/// Local time as the save keeps it: in ticks of 100 ns since 1 January of the year 1.
namespace Game::LoginTime {

std::int64_t Now();
/// How many midnights lie between the two; negative when the clock was put back.
std::int64_t DaysBetween(std::int64_t from, std::int64_t to);

}  // namespace Game::LoginTime
