#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json/JsonForm.h"

namespace Zorbe {

/// A local date and time, in steps of 100 ns, with its distance from UTC.
struct ZonedTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// The launch's calendar, in the device's zone.
    static ZonedTime Now();
    /// Reads "2024-03-05", "2024/03/05", "03/05/2024", "5 March 2024" or "March 5, 2024", optionally followed by a time
    /// ("T23:30:00.25", "11:30 PM") and a zone ("Z", "+01:00"). Without a zone it is the device's.
    static std::optional<ZonedTime> Parse(std::string_view text);

    /// The same day at midnight.
    ZonedTime Date() const { return {std::chrono::floor<std::chrono::days>(local), offset}; }
    /// By a `strftime` pattern of numeric fields, such as "%Y-%m-%d".
    std::string Format(const char* pattern) const;
    /// ISO 8601, such as "2024-03-05T23:30:00.25+01:00".
    std::string ToString() const;

    bool operator==(const ZonedTime&) const = default;

    std::chrono::local_time<Ticks> local;
    std::chrono::minutes offset{0};
};

}  // namespace Zorbe

/// The text of `ToString`.
template <>
struct Engine::JsonForm<Zorbe::ZonedTime> {
    static JsonValue Write(const Zorbe::ZonedTime& time);
    static void Read(const JsonReader& json, Zorbe::ZonedTime& time);
};
