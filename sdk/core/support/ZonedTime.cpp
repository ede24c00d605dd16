/*
 * Converts between date texts and a local tick count with its UTC offset. Parsing walks one
 * pointer through the text, from date to time, fraction and zone, and a pattern that does not fit
 * leaves the pointer where it was. JSON values go through the same parser and formatter.
 */
#include "sdk/core/support/ZonedTime.h"

#include <clocale>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/base/json/JsonReader.h"
#include "engine/scene/Application.h"
#include "sdk/Namespace.h"

namespace Zorbe {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t kFractionDigits = 7;

/// Reads by the first pattern that fits and moves past what it read. Month names are English on every device.
std::optional<std::tm> ReadFields(const char*& text, std::initializer_list<const char*> patterns) {
    static const locale_t invariant = newlocale(LC_ALL_MASK, "C", nullptr);
    for (const char* pattern : patterns) {
        std::tm fields{};
        if (const char* rest = strptime_l(text, pattern, &fields, invariant)) {
            text = rest;
            return fields;
        }
    }
    return std::nullopt;
}

// Pads or cuts the digits to seven, so that the number counts 100 ns ticks: ".25" becomes
// "2500000", a quarter of a second.
ZonedTime::Ticks ReadFraction(const char*& text) {
    if (*text != '.') return {};
    std::string digits;
    for (++text; *text >= '0' && *text <= '9'; ++text) digits += *text;
    digits.resize(kFractionDigits, '0');
    return ZonedTime::Ticks(*ParseInt(digits));
}

}  // namespace

ZonedTime ZonedTime::Now() {
    const auto local = App().LocalNow();
    const auto offset = chrono::round<chrono::minutes>(local.time_since_epoch() - App().UtcNow().time_since_epoch());
    return {chrono::floor<Ticks>(local), offset};
}

std::optional<ZonedTime> ZonedTime::Parse(std::string_view text) {
    const std::string trimmed(Trim(text));
    const char* rest = trimmed.c_str();

    // Month first has to come before year first, which would read "03/05/2024" as year 3, month 5,
    // day 20.
    const auto date = ReadFields(rest, {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d", "%d %B %Y", "%B %d, %Y", "%B %d %Y"});
    if (!date) return std::nullopt;
    // The fields are only range-checked one by one while reading, so "2024-02-30" gets this far
    // and is turned down here.
    const auto day = chrono::year(date->tm_year + 1900) / (date->tm_mon + 1) / date->tm_mday;
    if (!day.ok()) return std::nullopt;
    ZonedTime result{chrono::local_days(day)};

    if (*rest == 'T') ++rest;
    // The patterns with AM or PM come first: "%H:%M" would accept "11:30 PM" as 11:30 and leave "
    // PM" unread.
    if (const auto time = ReadFields(rest, {"%I:%M:%S %p", "%I:%M %p", "%H:%M:%S", "%H:%M"})) {
        result.local += chrono::hours(time->tm_hour) + chrono::minutes(time->tm_min) + chrono::seconds(time->tm_sec);
        result.local += ReadFraction(rest);
    }
    const auto zone = ReadFields(rest, {"%z"});
    result.offset = zone ? chrono::minutes(zone->tm_gmtoff / 60) : Now().offset;
    // Text left unread rejects the whole, and so does a zero byte inside it, where reading stops
    // early.
    if (rest != trimmed.c_str() + trimmed.size()) return std::nullopt;
    return result;
}

std::string ZonedTime::Format(const char* pattern) const {
    // The local time is passed off as UTC, so that gmtime_r splits it without shifting it by any
    // zone.
    const std::time_t seconds = chrono::floor<chrono::seconds>(local).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[128];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::string ZonedTime::ToString() const {
    std::string fraction =
        fmt::format(".{:0{}}", (local - chrono::floor<chrono::seconds>(local)).count(), kFractionDigits);
    // Strips trailing zeros, and the point with them if nothing else is left: ".2500000" becomes
    // ".25" and ".0000000" becomes empty.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    // The sign is written separately, since -30 minutes has zero hours and would lose it: the
    // result is "-00:30".
    const auto minutes = std::abs(offset.count());
    return fmt::format("{}{}{}{:02}:{:02}", Format("%04Y-%m-%dT%H:%M:%S"), fraction, offset.count() < 0 ? '-' : '+',
                       minutes / 60, minutes % 60);
}

}  // namespace Zorbe

Engine::JsonValue Engine::JsonForm<Zorbe::ZonedTime>::Write(const Zorbe::ZonedTime& time) {
    return time.ToString();
}

void Engine::JsonForm<Zorbe::ZonedTime>::Read(const JsonReader& json, Zorbe::ZonedTime& time) {
    const auto parsed = Zorbe::ZonedTime::Parse(json.String());
    if (!parsed) json.Fail("expected a date");
    time = *parsed;
}
