/*
 * Tests the clocks, the date reader and the two kinds of log. Time comes from the fixture's clock,
 * which RunSeconds() moves on, except for the nanosecond reading, which follows the real steady
 * clock. Log tests listen through a subscriber or a sink, and then take the expected error from
 * TestLog().
 */
#include "sdk/core/support/BaseLog.h"
#include "sdk/core/support/ZorbeLog.h"
#include "sdk/core/support/ZorbeTime.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

using SupportTest = CoreTest;

struct PlainLogger : BaseLog<PlainLogger> {
    std::optional<std::string> GetColor() const override { return std::nullopt; }
};

TEST_F(SupportTest, TheClocksAgree) {
    RunSeconds(1);
    EXPECT_EQ(ZorbeTime::CurrentTimeMillis(), 1709677801250);
    EXPECT_EQ(ZorbeTime::CurrentTimeSec(), 1709677801);

    const auto before = std::chrono::steady_clock::now().time_since_epoch();
    const std::chrono::nanoseconds reading(ZorbeTime::CurrentTimeNano());
    // The reading is cut down to a multiple of 100 ns, so it may lie up to that much before the
    // time taken just ahead of it.
    EXPECT_TRUE(reading > before - 100ns && reading <= std::chrono::steady_clock::now().time_since_epoch());

    const std::chrono::steady_clock::time_point afterCenturies(9'000'000'000'000'000'199ns);
    // 199 is cut to 100 at the end of a 19-digit number, which a detour through double would not
    // keep.
    EXPECT_EQ(ZorbeTime::CurrentTimeNano(afterCenturies), 9'000'000'000'000'000'100);
}

TEST_F(SupportTest, DatesAreReadByInvariantRules) {
    EXPECT_EQ(ZorbeTime::DateToString(ZonedTime::Now()), "2024-03-05");
    for (const char* text : {"2024-03-05", " 03/05/2024", "2024/3/5", "5 Mar 2024", "March 5, 2024 12:00 AM"}) {
        EXPECT_EQ(ZorbeTime::StringToDate(text).ToString(), "2024-03-05T00:00:00+01:00") << text;
    }
    for (const char* text : {"0001-01-01T00:00:00+00:00", "1969-12-31T23:59:50.0000001-03:30"}) {
        EXPECT_EQ(ZorbeTime::StringToDate(text).ToString(), text);
    }
    for (const char* text : {"", "soon", "2023-02-29", "13/05/2024", "2024-03-05T25:00", "2024-03-05x"}) {
        EXPECT_THROW(ZorbeTime::StringToDate(text), std::invalid_argument) << text;
    }
}

TEST_F(SupportTest, TheLogPrefixesForTheEngineAndNotForSubscribers) {
    testing::MockFunction<void(std::string_view, ZorbeLog::eLogType)> subscriber;
    EXPECT_CALL(subscriber, Call(std::string_view("oops"), ZorbeLog::eLogType::Error));
    ZorbeLog::OnLog().Add(subscriber.AsStdFunction());
    ZorbeLog::LogError("oops");
    // The mock expects one call with "oops", so a second one with this text would fail the test.
    ZORBE_DEBUG_ONLY(ZorbeLog::LogError("dropped"));
    EXPECT_TRUE(TestLog().TakeError("==ZorbeLog==oops"));
}

TEST_F(SupportTest, LoggersTintAndUnwrap) {
    std::vector<std::string> lines;
    const Log::Sink sink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const auto failure = [](const char* message) { return std::make_exception_ptr(std::runtime_error(message)); };
    const auto wrapped = std::make_exception_ptr(TargetInvocationException(failure("b")));

    CoreLogger::Info(7);
    ZORBE_EDITOR_ONLY(CoreLogger::Info("dropped"));
    PlainLogger::Warning(std::make_exception_ptr(AggregateException({failure("a"), wrapped})));
    PlainLogger::Error(wrapped);
    // The aggregate gives one line for each inner exception, and the wrapper is replaced by its
    // cause, b. A logger without a colour leaves its warnings bare, but its error is still tinted,
    // with the colour left blank.
    EXPECT_THAT(lines, ElementsAre("<color=#ecbd77> 7 </color>", "a", "b", "<color=> b </color>"));
    EXPECT_TRUE(TestLog().TakeError(" b "));
}

}  // namespace
}  // namespace Zorbe
