// The calendar clock: whole seconds since 1970-01-01 UTC, and their UTC breakdown.
#pragma once

#include <cstdint>

namespace config {

struct UtcTime {
    int year;    // full year, e.g. 2012
    int month;   // 1..12
    int day;     // 1..31
    int hour;    // 0..23
    int minute;  // 0..59
    int second;  // 0..60
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t Now() const = 0;
};

// The real clock of the PC.
class SystemClock final : public Clock {
  public:
    std::int64_t Now() const override;
};

// Breaks `secondsSinceEpoch` down as UTC, whatever the local time zone.
UtcTime BreakDownUtc(std::int64_t secondsSinceEpoch);

}  // namespace config
