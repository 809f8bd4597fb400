// The UTC breakdown of clock readings, whatever the local time zone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "config/Clock.h"
#include "tests/support/ScopedEnvironment.h"

namespace config {
namespace {

struct Reading {
    std::int64_t seconds;
    UtcTime utc;
};

void ExpectBreakDown(const Reading& reading) {
    const UtcTime got = BreakDownUtc(reading.seconds);
    const UtcTime& want = reading.utc;
    EXPECT_EQ(got.year, want.year);
    EXPECT_EQ(got.month, want.month);
    EXPECT_EQ(got.day, want.day);
    EXPECT_EQ(got.hour, want.hour);
    EXPECT_EQ(got.minute, want.minute);
    EXPECT_EQ(got.second, want.second);
}

const Reading kReadings[] = {
    {0, {1970, 1, 1, 0, 0, 0}},
    {-1, {1969, 12, 31, 23, 59, 59}},
    {951782400, {2000, 2, 29, 0, 0, 0}},
    {1330559999, {2012, 2, 29, 23, 59, 59}},
    {1330561859, {2012, 3, 1, 0, 30, 59}},
    {1325379900, {2012, 1, 1, 1, 5, 0}},
    {4102444799, {2099, 12, 31, 23, 59, 59}},
    {4107542400, {2100, 3, 1, 0, 0, 0}},  // 2100 is no leap year
};

class BreakDownUtcTest : public ::testing::TestWithParam<Reading> {};

TEST_P(BreakDownUtcTest, GivesTheUtcCalendarFields) {
    ExpectBreakDown(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Readings, BreakDownUtcTest, ::testing::ValuesIn(kReadings));

// Sets TZ for the life of the object (and the C library's idea of local time with it).
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) : m_tz(std::in_place, "TZ", zone) { tzset(); }
    ~ScopedTimeZone() {
        m_tz.reset();
        tzset();
    }

  private:
    std::optional<testsupport::ScopedEnvironment> m_tz;
};

TEST(BreakDownUtc, IgnoresTheLocalTimeZone) {
    // POSIX "<+02>-2" is two hours east of UTC: local 00:30 on 1 March is 22:30 UTC on 29 Feb.
    for (const char* zone : {"<+02>-2", "<-10>10", "UTC"}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone scoped(zone);
        ExpectBreakDown({1330554600, {2012, 2, 29, 22, 30, 0}});
        ExpectBreakDown({1330561859, {2012, 3, 1, 0, 30, 59}});
    }
}

TEST(SystemClock, ReadsTheCalendarTime) {
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t now = SystemClock().Now();
    const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace config
