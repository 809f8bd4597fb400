// The PC clock and the UTC breakdown of a clock reading.
#include "config/Clock.h"

#include <chrono>

namespace config {

std::int64_t SystemClock::Now() const {
    using namespace std::chrono;
    return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

UtcTime BreakDownUtc(std::int64_t secondsSinceEpoch) {
    // Pure calendar arithmetic on the UTC time line: the local time zone never enters.
    using namespace std::chrono;
    const sys_seconds time{seconds{secondsSinceEpoch}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    return UtcTime{
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(clock.hours().count()),
        .minute = static_cast<int>(clock.minutes().count()),
        .second = static_cast<int>(clock.seconds().count()),
    };
}

}  // namespace config
